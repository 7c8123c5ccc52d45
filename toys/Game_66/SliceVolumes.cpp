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

void BoardEdge::OnTriggerStay(Collider& other) {
  GameObject& item = other.gameObject();
  if (!item.CompareTag("Item") || item.IsDestroyRequested()) return;
  const Collider* box = GetComponent<Collider>();
  if (!box || other.GetBounds().center.x < box->GetBounds().max().x) return;
  if (BoxChecking* checking = GetComponent<BoxChecking>()) checking->OnTriggerExit(other);
  item.tag.clear();  // no longer an item to cut, nor a slice to keep
  item.transform().SetParent(nullptr, true);
  Tweens::DOScale(item.transform(), 0.0f, fallSeconds / 2).SetDelay(fallSeconds / 2);
  Destroy(&item, fallSeconds);
  if (Rigidbody* body = item.GetComponent<Rigidbody>()) {
    body->SetKinematic(false);
    _tipping.emplace_back(body);
  }
}

// It goes on over the edge as it glided, and tips.
void BoardEdge::Update() {
  for (const Ref<Rigidbody>& body : _tipping)
    if (body && !body->IsKinematic()) {
      body->SetVelocity({tipSpeed, 0, 0});
      body->SetAngularVelocity({0, 0, -tipSpeed});
    }
  _tipping.clear();
}

void BoardEdge::DescribeFields(FieldWriter& w) const {
  w("tipSpeed", tipSpeed);
  w("fallSeconds", fallSeconds);
  w.State("_tipping", _tipping);
}

void Katana::OnTriggerEnter(Collider& other) {
  if (GameManager* manager = GameManager::Instance()) manager->Cut(other.gameObject(), 0);
}

// Stay rather than enter: a slice is tagged as dropped only after it was made inside the volume.
void SliceTray::OnTriggerStay(Collider& other) {
  GameObject& piece = other.gameObject();
  if (!piece.CompareTag(pieceTag) || std::find(_landed.begin(), _landed.end(), Ref<GameObject>(&piece)) != _landed.end()) return;
  _landed.emplace_back(&piece);
  while (static_cast<int>(_landed.size()) > keep) {
    GameObject* oldest = _landed.front().Get();
    _landed.pop_front();
    ShrinkAway(*oldest);
  }
}

void SliceTray::Update() {
  for (auto it = _landed.begin(); it != _landed.end();) {
    if (*it && !OffThePlate(**it)) {
      ++it;
      continue;
    }
    if (*it) ShrinkAway(**it);
    it = _landed.erase(it);
  }
}

bool SliceTray::OffThePlate(const GameObject& piece) const {
  if (plateRadius <= 0) return false;
  const Collider* collider = piece.GetComponent<Collider>();
  const vec3 at = collider ? collider->GetBounds().center : piece.transform().Position();
  return glm::distance(vec2(at.x, at.z), vec2(plateCenter.x, plateCenter.z)) > plateRadius;
}

void SliceTray::ShrinkAway(GameObject& piece) {
  piece.tag.clear();  // gone: not to be counted again as its shrinking body falls through the tray
  Tweens::DOScale(piece.transform(), 0.0f, kShrinkSeconds);
  Destroy(&piece, kShrinkSeconds);
}

void SliceTray::DescribeFields(FieldWriter& w) const {
  w("keep", keep);
  w("pieceTag", pieceTag);
  w("plateCenter", plateCenter);
  w("plateRadius", plateRadius);
  w.Show("_landed", std::vector<Ref<GameObject>>(_landed.begin(), _landed.end()));
}

}  // namespace vindra
