// Trigger volumes of the slicing scene.
#include "toys/Game_66/SliceVolumes.h"

#include <algorithm>

#include "engine/core/Objects.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "toys/Game_66/AsmrSlicingController.h"
#include "toys/Game_66/GameManager.h"

namespace vindra {

namespace {
constexpr float kShrinkSeconds = 0.4f;
}  // namespace

void BoxChecking::OnTriggerExit(Collider& other) {
  if (!other.gameObject().CompareTag("Item") || !other.transform().Parent()) return;
  if (AsmrSlicingController* controller = AsmrSlicingController::Instance()) controller->OnSetUpAfterTime();
}

void BoardEdge::OnTriggerExit(Collider& other) {
  GameObject& item = other.gameObject();
  if (!item.CompareTag("Item") || item.IsDestroyRequested()) return;
  item.tag = droppedTag;
  item.transform().SetParent(nullptr, true);
  if (Rigidbody* body = item.GetComponent<Rigidbody>()) body->SetKinematic(false);
}

void Katana::OnTriggerEnter(Collider& other) {
  if (GameManager* manager = GameManager::Instance()) manager->Cut(other.gameObject(), 0);
}

void SliceTray::OnTriggerEnter(Collider& other) {
  GameObject& piece = other.gameObject();
  if (!piece.CompareTag(pieceTag)) return;
  std::erase_if(_landed, [&piece](const Ref<GameObject>& landed) { return !landed || landed == &piece; });
  _landed.emplace_back(&piece);
  while (static_cast<int>(_landed.size()) > keep) {
    GameObject* oldest = _landed.front().Get();
    _landed.pop_front();
    Tweens::DOScale(oldest->transform(), 0.0f, kShrinkSeconds);
    Destroy(oldest, kShrinkSeconds);
  }
}

void SliceTray::DescribeFields(FieldWriter& w) const {
  w("keep", keep);
  w("pieceTag", pieceTag);
  w.Show("_landed", std::vector<Ref<GameObject>>(_landed.begin(), _landed.end()));
}

}  // namespace vindra
