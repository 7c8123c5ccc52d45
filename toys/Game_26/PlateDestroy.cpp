// The crash, the shatter and the pieces' burst.
#include "toys/Game_26/PlateDestroy.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "toys/Game_26/DragPlate.h"
#include "toys/Kit/PieceSweep.h"
#include "toys/Kit/PiecesApart.h"
#include "toys/Kit/ToyShell.h"

namespace vindra {

void PlateDestroy::OnCollisionEnter(const Collision& collision) {
  const GameObject* other = collision.gameObject;
  if (isDone || !other || !(other->CompareTag("Destroyer") || other->CompareTag("Pickup"))) return;
  isDone = true;
  if (ToyShell::SoundOn())
    if (DragPlate* thrower = DragPlate::Instance()) thrower->PlaySound();
  // Between where the plate touched and its middle: the centre of what it hit (a floor's, metres
  // away) would put the random planes through a point the plate does not reach, and the plate would
  // not break; through its rim they would mostly chip it.
  const vec3 touched = collision.ContactCount() > 0 ? collision.GetContact(0).point : other->transform().Position();
  const Rigidbody* body = GetComponent<Rigidbody>();
  _mass = body ? body->Mass() : 0;
  _hitPoint = body ? (touched + body->WorldCenterOfMass()) * 0.5f : touched;
  gameObject().SendMessage("Shatter", _hitPoint);
}

void PlateDestroy::OnSplit(const std::vector<GameObject*>& pieces) {
  if (DragPlate* thrower = DragPlate::Instance()) thrower->KeepPieces(gameObject(), pieces);
  PushPiecesApart(_hitPoint, pieces, burst, lift);
  for (GameObject* piece : pieces) {
    const Rigidbody* body = piece->GetComponent<Rigidbody>();
    if (body && body->Mass() < dustShare * _mass) PieceSweep::SweepAway(*piece);
  }
}

const MessageTable* PlateDestroy::Messages() const {
  static const MessageTable table = MessageTable().On("PostSplit", &PlateDestroy::OnSplit);
  return &table;
}

void PlateDestroy::DescribeFields(FieldWriter& w) const {
  w("isDone", isDone);
  w("burst", burst);
  w("lift", lift);
  w("dustShare", dustShare);
  w.State("_hitPoint", _hitPoint);
  w.State("_mass", _mass);
}

}  // namespace vindra
