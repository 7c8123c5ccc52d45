// Releasing slices.
#include "toys/Game_41/Fruit.h"

#include "engine/physics/Rigidbody.h"
#include "toys/Game_41/KnifeController.h"

namespace vindra {

// Frees the slice at nowNumber, steps the count on, capped at the number of slices, and returns
// the slice after it; with 12 slices the twelfth call finds none and asks for a new fruit instead.
GameObject* Fruit::Slice() {
  const int count = static_cast<int>(pieceTran.size());
  if (nowNumber < count && pieceTran[nowNumber]) Release(*pieceTran[nowNumber]);
  nowNumber = std::min(nowNumber + 1, count);
  if (nowNumber < count && pieceTran[nowNumber]) return pieceTran[nowNumber].Get();
  if (KnifeController* knife = KnifeController::Instance()) knife->ChangeFruit();
  return nullptr;
}

void Fruit::Release(GameObject& slice) const {
  Rigidbody* body = slice.GetComponent<Rigidbody>();
  if (!body) return;
  // Made dynamic first, because a kinematic body does not respond to forces.
  body->SetKinematic(false);
  body->AddForce(force, ForceMode::Force);
}

void Fruit::DescribeFields(FieldWriter& w) const {
  w("pieceTran", pieceTran);
  w("force", force);
  w.State("nowNumber", nowNumber);
}

}  // namespace vindra
