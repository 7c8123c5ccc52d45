// The nail's taps and resets.
#include "toys/Game_42/Rusty.h"

#include "engine/core/GameObject.h"
#include "engine/graphics/Renderer.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/tween/Tweens.h"
#include "toys/Game_42/HammerController.h"

namespace vindra {

namespace {
// Counts the taps on a nail and sinks it a step with each; the last one also raises the
// controller's count, turns off the collider and hides the nail. Further taps do nothing until
// OnReset stands it up again.
constexpr float kRiseSeconds = 0.3f;
}  // namespace

void Rusty::HammerTap() {
  if (isDone) return;
  if (++numberState == kTapsToDrive) {
    if (HammerController* controller = HammerController::Instance()) controller->SetNumber(controller->Number() + 1);
    if (boxCollider) boxCollider->SetEnabled(false);
    isDone = true;
    if (HammerController* controller = HammerController::Instance()) controller->CheckComplete();
  }
  transform().SetPosition(transform().Position() + vec3(0, 0, kSinkPerTap));
  // Driven home it lies inside the wood; hidden, it cannot show while the boards slide past.
  if (isDone) ShowVisual(false);
}

void Rusty::OnReset(const vec3& position) {
  transform().SetPosition(position);
  if (boxCollider) boxCollider->SetEnabled(true);
  isDone = false;
  numberState = 0;
  ShowVisual(true);
  if (Transform* visual = Visual()) {
    Tweens::Kill(visual);
    // The picture starts 3 * 1.5 = 4.5 deeper and rises to local zero, while the nail and its
    // collider are already in place. An earlier rise is killed first so two tweens never pull on
    // it.
    visual->SetLocalPosition({0, 0, kTapsToDrive * kSinkPerTap});
    Tweens::DOLocalMove(*visual, vec3(0), kRiseSeconds).SetEase(Ease::OutBack);
  }
}

Transform* Rusty::Visual() const { return transform().ChildCount() > 0 ? transform().GetChild(0) : nullptr; }

void Rusty::ShowVisual(bool shown) {
  for (Renderer* renderer : gameObject().GetComponentsInChildren<Renderer>(true)) renderer->SetEnabled(shown);
}

void Rusty::DescribeFields(FieldWriter& w) const {
  w("boxCollider", boxCollider);
  w.State("isDone", isDone);
  w.State("numberState", numberState);
}

}  // namespace vindra
