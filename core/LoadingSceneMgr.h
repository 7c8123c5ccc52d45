// Every change of scene goes through here: the loading screen covers the screen, the scene loads
// in place of all others, then the bar fills from 10 % to 100 % before the caller hears of it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/SceneSingleton.h"

namespace vindra {

class GameObject;
class UiImage;
class Text;

class LoadingSceneMgr : public SceneSingleton<LoadingSceneMgr> {
 public:
  using CallBack = std::function<void()>;

  GameObject* uiObject = nullptr;          // the loading screen
  UiImage* loadingProgressImage = nullptr;  // the bar, filled 0..1
  Text* progressLB = nullptr;              // "10%" .. "100%"
  Text* tipLB = nullptr;                   // shown on the loading screen; never changed here

  void LoadSceneByIndex(int indexScene, CallBack callBack = {});
  void LoadSceneByName(const std::string& nameScene, CallBack callBack = {});
  Routine LoadSceneByIndexProgress(int indexScene, CallBack callBack);
  Routine LoadSceneByNameProgress(std::string nameScene, CallBack callBack);

  // True while any load has not yet finished filling its bar.
  bool IsLoading() const { return _loadsRunning > 0; }
  void DescribeFields(FieldWriter& w) const override;

 private:
  struct Target {
    int index = -1;
    std::string name;
  };
  Routine LoadProgress(Target target, CallBack callBack);
  // After the scene is in: the bar from 10 % to 100 % over timeChange, then the caller's callback.
  void FillBar(bool byIndex, CallBack callBack);
  void ShowProgress(float amount);

  bool isStart = false;
  float timeChange = 0.5f;
  float amout = 0;  // fill of the latest load
  int _loadsRunning = 0;
};

}  // namespace vindra
