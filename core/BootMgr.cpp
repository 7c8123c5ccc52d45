// The start-up chain and the quit sequence.
#include "core/BootMgr.h"

#include "core/LoadingSceneMgr.h"
#include "core/NotificationMgr.h"
#include "data/DataAPIController.h"
#include "data/GameSettingMgr.h"
#include "data/RemoteController.h"
#include "engine/core/Application.h"
#include "engine/core/Objects.h"
#include "services/AdsControl.h"
#include "services/AnalyticsMgr.h"
#include "ui/ViewMgr.h"

namespace vindra {

// Runs start-up as a chain of callbacks: screen size, player data, settings, ads, then the start
// view and scene 1, with analytics and remote data initialised once that scene has loaded. A
// missing data controller or settings manager ends the chain, while missing ads go straight to
// home.
ivec2 BootMgr::ResolutionFor(ivec2 screen) {
  if (screen.x <= 720) return screen;
  // Multiplies before dividing to keep precision, in long long to avoid overflow: 1080 x 2340
  // becomes 720 x 1560.
  return {720, static_cast<int>(static_cast<long long>(screen.y) * 720 / screen.x)};
}

void BootMgr::SetResolution() {
  ivec2 screen{Screen::Width(), Screen::Height()};
  ivec2 target = ResolutionFor(screen);
  if (target != screen) Screen::SetResolution(target.x, target.y, true);
}

void BootMgr::Start() {
  SetResolution();
  Application::SetTargetFrameRate(60);
  // Loading scene 1 must not destroy this object, since the callbacks below capture this.
  DontDestroyOnLoad(&gameObject());
  DataAPIController* data = DataAPIController::Instance();
  if (!data) return;
  data->InitData([this] {
    if (GameSettingMgr* settings = GameSettingMgr::Instance()) settings->Initilize([this] { Init_Ads(); });
  });
}

void BootMgr::Init_Ads() {
  // Captures nothing, so it can be called after Init_Ads has returned.
  auto showHome = [] {
    if (ViewMgr* views = ViewMgr::Instance()) views->SwitchView(ViewIndex::StartView);
    if (LoadingSceneMgr* loader = LoadingSceneMgr::Instance())
      loader->LoadSceneByIndex(1, [] {
        if (AnalyticsMgr* analytics = AnalyticsMgr::Instance()) analytics->Initilize();
        if (RemoteController* remote = RemoteController::Instance()) remote->Initilize();
      });
  };
  if (AdsControl* ads = AdsControl::Instance())
    ads->Init(showHome);
  else
    showHome();
}

void BootMgr::OnApplicationQuit() {
  if (DataAPIController* data = DataAPIController::Instance()) {
    std::shared_ptr<PlayerInfo> info = data->GetPlayerInfo();
    if (info) {
      if (info->isfirstplay) info->isfirstplay = false;
      info->seasonumber += 1;
      data->UpdateInfo(info);
    }
  }
  // Not an unused local: constructing and destroying it is what handles the reminder, even without
  // player data.
  NotificationMgr reminder;
}

}  // namespace vindra
