// The mouth, the blades and the shredding.
#include "toys/Game_65/ShredObject.h"

#include "engine/physics/Collider.h"
#include "toys/Game_65/ShreddingController.h"
#include "toys/Kit/PiecesApart.h"
#include "toys/Kit/ShatterTool.h"

namespace vindra {

void ShredObject::OnTriggerEnter(Collider& other) {
  if (other.gameObject().CompareTag("Player")) isMiddle = true;
  if (other.gameObject().CompareTag("Tool") && isMiddle) Shred(other);
}

void ShredObject::OnTriggerStay(Collider& other) {
  if (other.gameObject().CompareTag("Player")) isMiddle = true;
}

void ShredObject::OnTriggerExit(Collider& other) {
  if (other.gameObject().CompareTag("Player")) isMiddle = false;
}

// At the point of the blades nearest the object: their middle lies far from a small card that
// falls in at one end of the mouth, and random planes through it would miss the card.
void ShredObject::Shred(const Collider& blades) {
  const ShatterTool* tool = GetComponent<ShatterTool>();
  const vec3 centre = tool ? tool->Center() : transform().Position();
  const Bounds reach = blades.GetBounds();
  _shredPoint = reach.size() == vec3(0) ? blades.transform().Position() : glm::clamp(centre, reach.min(), reach.max());
  gameObject().SendMessage("Shatter", _shredPoint);
  if (ShreddingController* controller = ShreddingController::Instance()) controller->OnShredded(_clipDemolition);
}

void ShredObject::OnSplit(const std::vector<GameObject*>& pieces) { PushPiecesApart(_shredPoint, pieces, burst, -pull); }

const MessageTable* ShredObject::Messages() const {
  static const MessageTable table = MessageTable().On("PostSplit", &ShredObject::OnSplit);
  return &table;
}

void ShredObject::DescribeFields(FieldWriter& w) const {
  w("_clipDemolition", _clipDemolition);
  w.State("isMiddle", isMiddle);
  w("burst", burst);
  w("pull", pull);
  w.State("_shredPoint", _shredPoint);
}

}  // namespace vindra
