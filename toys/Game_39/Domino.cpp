// A domino's impacts, count and reset.
#include "toys/Game_39/Domino.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "toys/Game_39/DominoController.h"
#include "toys/Kit/ToyShell.h"

namespace vindra {

void Domino::Start() {
  posStart = transform().Position();
  eulerAngle = transform().EulerAngles();
}

void Domino::OnCollisionEnter(const Collision& collision) {
  DominoController* controller = DominoController::Instance();
  if (!controller) return;
  if (glm::length(collision.impulse) > kClickImpulse) {
    ToyShell::PlayOneShot(controller->audioSource, controller->audioClip);
    ToyShell::Haptic();
  }
  if (isFalling || !collision.gameObject || !collision.gameObject->CompareTag("Item")) return;
  isFalling = true;
  if (--controller->NumberDomino <= 0) controller->OnReset();
}

// Standing still as well as where it stood: a domino put back with the speed it fell at would
// topple again at once.
void Domino::OnReset() {
  transform().SetRotation(Math::Euler(eulerAngle));
  transform().SetPosition(posStart);
  isFalling = false;
  if (Rigidbody* body = GetComponent<Rigidbody>()) {
    body->SetVelocity(vec3(0));
    body->SetAngularVelocity(vec3(0));
  }
}

void Domino::DescribeFields(FieldWriter& w) const {
  w.State("isFalling", isFalling);
  w.State("posStart", posStart);
  w.State("eulerAngle", eulerAngle);
}

}  // namespace vindra
