// Back-button handling.
#include "ui/BackButtonHandler.h"

#include "core/LoadingSceneMgr.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "services/AdsControl.h"
#include "ui/PlayView.h"
#include "ui/ViewMgr.h"

namespace vindra {

void BackButtonHandler::Update() {
  if (!Input::BackPressed()) return;
  // An interstitial takes the press and closes, as on a phone; its continuation goes on from there.
  if (AdsControl* ads = AdsControl::Instance(); ads && ads->HandleBackButton()) return;
  // The loading screen swallows the press as it does taps: a trip under way is not started again.
  if (LoadingSceneMgr* loader = LoadingSceneMgr::Instance(); loader && loader->IsLoading()) return;
  ViewMgr* views = ViewMgr::Instance();
  BaseView* now = views ? views->NowView() : nullptr;
  if (!now) return;
  if (auto* play = dynamic_cast<PlayView*>(now))
    play->GoHome();
  else if (now->viewIndex == ViewIndex::StartView)
    Application::Quit();
}

}  // namespace vindra
