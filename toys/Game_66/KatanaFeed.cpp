// Binding the katana station's sliders to GameManager.
#include "toys/Game_66/KatanaFeed.h"

#include <algorithm>

#include "engine/core/Objects.h"
#include "engine/core/Resources.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/tween/Tweens.h"

namespace vindra {

namespace {
// Turns slider values into box and katana positions through GameManager and keeps a block in front
// of the box. Each box move is limited by Room, which measures the block as it stands after its
// cuts, and the position reached goes back to the slider. Update watches the katana's height to
// release late slices and to let PutFreshBlock replace the holder that Block searches.
constexpr float kBladeClearance = 0.06f;  // a block stopped by the katana stays this far from it
constexpr float kBlockSwapSeconds = 0.35f;
}  // namespace

void KatanaFeed::Start() {
  if (boxSlider) boxSlider->onValueChanged.AddListener([self = Ref(this)](float v) { if (self) self->OnBoxSlider(v); });
  if (katanaSlider)
    katanaSlider->onValueChanged.AddListener([self = Ref(this)](float v) { if (self) self->OnKatanaSlider(v); });
  PutFreshBlock();
}

// A slice cut while the katana is already down drops at once; a used-up block makes way for a new one.
void KatanaFeed::Update() {
  if (!manager) return;
  const float height = KatanaHeight();
  // A slider at rest sends no events, so the unchanged height is repeated for a slice that is
  // answered after the katana has come down.
  if (height <= 0) manager->MoveKatana(height);
  const GameObject* block = Block();
  const MeshFilter* mesh = block ? block->GetComponent<MeshFilter>() : nullptr;
  // A missing block or mesh counts as used up too, so a template that failed to instantiate is
  // followed by the next one. Local bounds ignore the holder's scale, so a block still growing in
  // isn't taken for a thin one.
  if (height >= blockTop && (!mesh || !mesh->sharedMesh || mesh->sharedMesh->LocalBounds().size().x < freshBelow))
    PutFreshBlock();
}

void KatanaFeed::OnBoxSlider(float value) {
  if (!manager || !manager->_box) return;
  const float wanted = Math::Lerp(boxStart, boxEnd, value);
  // Only moves towards the katana are limited. From x = -3 with 0.5 of room, a wanted -1 becomes
  // -2.5, and the slider is set back to match without calling this handler again.
  const float x = std::min(wanted, manager->_box->transform().Position().x + Room());
  if (x != wanted && boxSlider) boxSlider->SetValueWithoutNotify(Math::InverseLerp(boxStart, boxEnd, x));
  manager->MoveBox(x);
}

void KatanaFeed::OnKatanaSlider(float value) {
  if (manager) manager->MoveKatana(value * katanaTop);
}

float KatanaFeed::KatanaHeight() const {
  return manager && manager->_katana ? manager->_katana->transform().Position().y : katanaTop;
}

GameObject* KatanaFeed::Block() const {
  if (!_holder) return nullptr;
  for (Transform* child : _holder->transform().Children())
    if (child->gameObject().GetComponent<MeshRenderer>() && !child->gameObject().IsDestroyRequested())
      return &child->gameObject();
  return nullptr;
}

float KatanaFeed::Room() const {
  const GameObject* block = Block();
  if (!block) return 0;
  const Bounds bounds = block->GetComponent<MeshRenderer>()->WorldBounds();
  const float end = bounds.max().x;
  // Its middle stays over the board, and a lowered katana holds it back.
  float limit = boardEnd + std::min(mostOverhang, bounds.size().x * 0.45f);
  // An end at -0.5 may advance 0.44 at most, to the clearance; an end already past the blade, say
  // at 0.3, becomes its own limit and gets no room.
  if (KatanaHeight() < blockTop) limit = std::min(limit, std::max(end, -kBladeClearance));
  return std::max(0.0f, limit - end);
}

void KatanaFeed::PutFreshBlock() {
  if (!manager || !manager->_box || templates.empty()) return;
  if (GameObject* old = _holder.Get()) {
    // Detached with its world position kept, so the old block shrinks where it lies instead of
    // travelling back with the box.
    old->transform().SetParent(nullptr, true);
    Tweens::DOScale(old->transform(), 0.0f, kBlockSwapSeconds);
    Destroy(old, kBlockSwapSeconds);
  }
  manager->MoveBox(boxStart);
  if (boxSlider) boxSlider->SetValueWithoutNotify(0);
  GameObject* holder = Resources::Instantiate(templates[_nextTemplate], &manager->_box->transform());
  _nextTemplate = (_nextTemplate + 1) % static_cast<int>(templates.size());
  _holder = holder;
  if (!holder) return;
  holder->transform().SetLocalScale(vec3(0.05f));
  Tweens::DOScale(holder->transform(), vec3(1), kBlockSwapSeconds).SetEase(Ease::OutBack);
}

void KatanaFeed::DescribeFields(FieldWriter& w) const {
  w("manager", manager);
  w("boxSlider", boxSlider);
  w("katanaSlider", katanaSlider);
  w("templates", templates);
  w("boxStart", boxStart);
  w("boxEnd", boxEnd);
  w("katanaTop", katanaTop);
  w("blockTop", blockTop);
  w("boardEnd", boardEnd);
  w("mostOverhang", mostOverhang);
  w("freshBelow", freshBelow);
  w.State("_holder", _holder);
  w.State("_nextTemplate", _nextTemplate);
}

}  // namespace vindra
