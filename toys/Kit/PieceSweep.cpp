// Shrinking pieces away.
#include "toys/Kit/PieceSweep.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"

namespace vindra::PieceSweep {

// Switches an object's body and colliders together, and uses that to retire a piece while a tween
// shrinks it.
void SetPhysical(GameObject& object, bool physical) {
  if (Rigidbody* body = object.GetComponent<Rigidbody>()) body->SetEnabled(physical);
  for (Collider* collider : object.GetComponents<Collider>()) collider->SetEnabled(physical);
}

void SweepAway(GameObject& piece, float seconds) {
  if (piece.IsDestroyRequested()) return;
  piece.transform().SetParent(nullptr, true);
  SetPhysical(piece, false);
  Tweens::DOScale(piece.transform(), 0.0f, seconds);
  // The delay equals the tween's length, so the piece goes when its scale reaches zero.
  Destroy(&piece, seconds);
}

}  // namespace vindra::PieceSweep
