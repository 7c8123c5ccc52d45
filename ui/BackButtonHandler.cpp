// Back-button handling.
#include "ui/BackButtonHandler.h"

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "ui/PlayView.h"
#include "ui/ViewMgr.h"

namespace vindra {

void BackButtonHandler::Update() {
  if (!Input::BackPressed()) return;
  ViewMgr* views = ViewMgr::Instance();
  BaseView* now = views ? views->NowView() : nullptr;
  if (!now) return;
  if (auto* play = dynamic_cast<PlayView*>(now))
    play->GoHome();
  else if (now->viewIndex == ViewIndex::StartView)
    Application::Quit();
}

}  // namespace vindra
