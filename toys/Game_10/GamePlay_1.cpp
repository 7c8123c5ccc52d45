// Taps to switches, and the way home.
#include "toys/Game_10/GamePlay_1.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "toys/Kit/ToyShell.h"
#include "ui/PlayView.h"

namespace vindra {

void GamePlay_1::Start() { ToyShell::ShowBanner(); }

void GamePlay_1::Update() {
  if (Input::GetMouseButtonDown(0)) Raycast_Check([this](const RaycastHit& hit) { Action_GamePlay(hit); });
}

void GamePlay_1::Action_GamePlay(const RaycastHit& raycastHit) {
  if (GameObject* hit = raycastHit.gameObject()) hit->SendMessage("Do_Action");
}

// Loading the boot scene here would start the app over beside its managers and skip the steps of
// going home (subscriptions cleared, the time in the toy reported): the overlay's way is the one.
void GamePlay_1::HomeBtn() { PlayView::GoHomeFromToy(); }

}  // namespace vindra
