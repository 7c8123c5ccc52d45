// Loading scenes behind the loading screen.
#include "core/LoadingSceneMgr.h"

#include <cmath>

#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "ui/ShellTimings.h"

namespace vindra {

void LoadingSceneMgr::LoadSceneByIndex(int indexScene, CallBack callBack) {
  StartCoroutine(LoadSceneByIndexProgress(indexScene, std::move(callBack)));
}

void LoadingSceneMgr::LoadSceneByName(const std::string& nameScene, CallBack callBack) {
  StartCoroutine(LoadSceneByNameProgress(nameScene, std::move(callBack)));
}

Routine LoadingSceneMgr::LoadSceneByIndexProgress(int indexScene, CallBack callBack) {
  return LoadProgress({indexScene, {}}, std::move(callBack));
}

Routine LoadingSceneMgr::LoadSceneByNameProgress(std::string nameScene, CallBack callBack) {
  return LoadProgress({-1, std::move(nameScene)}, std::move(callBack));
}

void LoadingSceneMgr::ShowProgress(float amount) {
  amout = amount;
  // Halves go to the even neighbour, as the default rounding mode does.
  if (progressLB) progressLB->text = std::to_string(static_cast<int>(std::nearbyint(amount * 100.0f))) + "%";
  if (loadingProgressImage) loadingProgressImage->fillAmount = amount;
}

bool LoadingSceneMgr::InBuildList(const Target& target) {
  const SceneManager& scenes = Engine::Get().scenes;
  int index = target.ByIndex() ? target.index : scenes.IndexOf(target.name);
  return index >= 0 && index < static_cast<int>(scenes.BuildList().size());
}

Routine LoadingSceneMgr::LoadProgress(Target target, CallBack callBack) {
  timeChange = isStart ? ShellTimings::loadFill : ShellTimings::firstLoadFill;
  isStart = true;
  if (uiObject) uiObject->SetActive(true);
  SceneManager& scenes = Engine::Get().scenes;
  // The scene manager logs a scene that is not in its build list, once, and never loads it. The
  // screen stays up for it, but only loads that can finish count, so the next one that does takes
  // the screen down.
  const bool canFinish = InBuildList(target);
  auto operation = target.ByIndex() ? scenes.LoadSceneAsync(target.index) : scenes.LoadSceneAsync(target.name);
  ShowProgress(kStartFill);
  if (!canFinish) co_return;
  ++_loadsRunning;
  WaitUntil loaded{[operation] { return operation->isDone; }};
  co_await loaded;
  FillBar(target.ByIndex(), std::move(callBack));
}

void LoadingSceneMgr::FillBar(bool byIndex, CallBack callBack) {
  // Each load fills its own bar value; the shown one is the latest update.
  auto fill = std::make_shared<float>(kStartFill);
  Tweens::To([fill] { return *fill; }, [fill](const float& v) { *fill = v; }, 1.0f, timeChange)
      .SetTarget(this)
      .OnUpdate([this, fill] { ShowProgress(*fill); })
      .OnComplete([this, byIndex, callBack = std::move(callBack)] {
        if (callBack) callBack();
        if (byIndex) Debug::Log("Loading Scene Complete!");
        // An earlier load that ends first must not uncover a later one still running.
        if (--_loadsRunning == 0 && uiObject) uiObject->SetActive(false);
      });
}

void LoadingSceneMgr::DescribeFields(FieldWriter& w) const {
  w("uiObject", uiObject);
  w("loadingProgressImage", loadingProgressImage);
  w("progressLB", progressLB);
  w("tipLB", tipLB);
  w("isStart", isStart);
  w("timeChange", timeChange);
  w("amout", amout);
  w("loadsRunning", _loadsRunning);
}

}  // namespace vindra
