// Plucking, counting and restoring the petals.
#include "toys/Game_28/FlowerGame.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "toys/Game_28/PetalScript.h"
#include "toys/Kit/GrabButton.h"
#include "toys/Kit/ToyShell.h"

namespace vindra {

// Turns pointer presses into plucked petals. Update polls the button: Press raycasts for a petal
// and remembers its transform and body, Hold frees that body and pins it in place, and Release
// counts it and lets go. The two remembered pointers are set together and cleared together, so
// Hold checks neither. OnEnd is called from outside on ground contacts and resets the petals only
// when numberPetal has reached zero.
void FlowerGame::SetNumberAll(int value) {
  numberAll = value;
  if (textAll) textAll->text = std::to_string(value);
}

void FlowerGame::Start() {
  // Only direct children that carry a PetalScript count, so the heart, also a child, is passed
  // over.
  for (Transform* child : transform().Children())
    if (auto* petal = child->gameObject().GetComponent<PetalScript>()) lstTrans.push_back(petal);
  numberPetal = static_cast<int>(lstTrans.size());
  ToyShell::ShowBanner();
}

void FlowerGame::Update() {
  const GrabButton button = GrabButton::Now();
  // The earlier petal has to be counted and let go before Press overwrites tranActivities.
  if (button.ReleasedBeforePress()) Release();
  if (button.pressed)
    Press();
  else if (button.released)
    Release();
  // A press counts as holding, so a tap that ends within this frame still frees the body before
  // Release forgets it.
  if (tranActivities && (button.held || button.pressed)) Hold();
  if (button.TappedWithin()) Release();  // the petal comes loose and drops at once
}

void FlowerGame::Press() {
  if (!mainCamera) return;
  ray = mainCamera->ScreenPointToRay(Input::MousePosition());
  if (!Physics::Raycast(ray, raycasthit, rangeCheck, layerCheck)) return;
  GameObject* hit = raycasthit.gameObject();
  // Only a petal comes loose: something else on the petals' layer is left alone.
  Rigidbody* body = hit->GetComponent<Rigidbody>();
  if (!body || !hit->GetComponent<PetalScript>()) return;
  tranActivities = &hit->transform();
  rigid_ = body;
  // With ReturnPos at zero this is the negated position: a petal at (1, 2, 0) gives (-1, -2, 0),
  // and Hold's subtraction yields (1, 2, 0) again.
  rangeClick = ReturnPos() - tranActivities->Position();
}

void FlowerGame::Release() {
  // A petal picked up again from the ground is no longer default, so it drops without a second
  // count.
  if (tranActivities)
    if (auto* petal = tranActivities->gameObject().GetComponent<PetalScript>(); petal && petal->IsDefault()) {
      --numberPetal;
      SetNumberAll(numberAll + 1);
      ToyShell::PlayOneShot(audioSource, audioClip);
      petal->SetIsDefault(false);
    }
  tranActivities = nullptr;
  rigid_ = nullptr;
}

void FlowerGame::Hold() {
  rigid_->SetUseGravity(true);
  rigid_->SetKinematic(false);
  rigid_->MovePosition(ReturnPos() - rangeClick);
}

void FlowerGame::OnEnd() {
  if (numberPetal > 0) return;
  numberPetal = static_cast<int>(lstTrans.size());
  for (PetalScript* petal : lstTrans) petal->OnReset();
}

void FlowerGame::DescribeFields(FieldWriter& w) const {
  w.Show("ray", std::vector<vec3>{ray.origin, ray.direction});
  w.State("raycasthit", raycasthit.collider);
  w("rangeCheck", rangeCheck);
  w("layerCheck", layerCheck.value);
  w.Show("audioClip", audioClip ? audioClip->name : std::string());
  w("mainCamera", mainCamera);
  w("audioSource", audioSource);
  w("textAll", textAll);
  w.State("numberPetal", numberPetal);
  w.State("numberAll", numberAll);
  w.Show("tranActivities", tranActivities ? &tranActivities->gameObject() : nullptr);
  w.State("rigid_", rigid_);
  w.State("rangeClick", rangeClick);
  w.State("lstTrans", lstTrans);
}

}  // namespace vindra
