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

  // True while a load that can finish has not yet filled its bar (one of a scene that is not in
  // the build list never finishes and does not count).
  bool IsLoading() const { return _loadsRunning > 0; }
  void DescribeFields(FieldWriter& w) const override;

 private:
  struct Target {
    int index = -1;
    std::string name;
    bool ByIndex() const { return index >= 0 || name.empty(); }
  };
  static constexpr float kStartFill = 0.1f;  // the bar stands here until the scene is in

  static bool InBuildList(const Target& target);
  Routine LoadProgress(Target target, CallBack callBack);
  // After the scene is in: the bar from 10 % to 100 % over timeChange, then the caller's callback.
  void FillBar(bool byIndex, CallBack callBack);
  void ShowProgress(float amount);

  bool isStart = false;
  float timeChange = 0.5f;
  float amout = kStartFill;  // fill of the latest load
  int _loadsRunning = 0;
};

}  // namespace vindra
