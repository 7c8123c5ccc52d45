// Opening a toy.
#include "ui/ToyLauncher.h"

#include "core/LoadingSceneMgr.h"
#include "data/GameSettingMgr.h"
#include "engine/core/Time.h"
#include "services/AnalyticsMgr.h"
#include "ui/ViewMgr.h"

namespace vindra {

// Brings up the overlay, stores the start time and toy name that PlayView::GoHome later reports,
// sends the start event and finally loads the scene. A missing manager skips only its own step, so
// the toy can open without analytics.
void OpenToy(const std::string& toyName, int sceneNumber) {
  if (ViewMgr* views = ViewMgr::Instance()) views->SwitchView(ViewIndex::PlayView);
  if (GameSettingMgr* settings = GameSettingMgr::Instance()) {
    settings->SetTimeStartLevel(Time::Now());
    settings->SetNameLevelPlay(toyName);
  }
  if (AnalyticsMgr* analytics = AnalyticsMgr::Instance()) analytics->Analytics_SendEvent_LevelStart(toyName);
  if (LoadingSceneMgr* loader = LoadingSceneMgr::Instance()) {
    if (sceneNumber == -1)
      loader->LoadSceneByName(toyName);
    else
      loader->LoadSceneByIndex(sceneNumber);
  }
}

}  // namespace vindra
