// The paper ball's life: thrown, scored or shrunk away, and parked.
#include "toys/Game_33/ObjDrag.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "toys/Game_33/DragController.h"

namespace vindra {

namespace {
constexpr float kRegrowSeconds = 0.15f;
}  // namespace

void ObjDrag::Start() { rigidbody = GetComponent<Rigidbody>(); }

void ObjDrag::OnEnable() { nowRoutine = StartCoroutine(ShrinkAway()); }

void ObjDrag::OnDisable() { isOn = false; }

Routine ObjDrag::ShrinkAway() {
  co_await WaitForSeconds{kLifeSeconds};
  _thrownScale = transform().LocalScale();
  _shrink = Tweens::DOScale(transform(), vec3(0), kShrinkSeconds).OnComplete([this] { Shrunk(); });
}

void ObjDrag::Shrunk() {
  if (rigidbody) rigidbody->SetVelocity(vec3(0));
  gameObject().SetActive(false);
  if (DragController* controller = DragController::Instance()) controller->AddPool(gameObject());
}

void ObjDrag::OnTriggerEnter(Collider& other) {
  if (isOn || !other.gameObject().CompareTag("Item")) return;
  isOn = true;
  StopCoroutine(nowRoutine);
  // A ball already shrinking stays in the bin: left to its tween it would be parked while it
  // lies there, and thrown again from the pool while the bin still counts it.
  if (_shrink.IsActive()) {
    _shrink.Kill();
    Tweens::DOScale(transform(), _thrownScale, kRegrowSeconds);
  }
  DragController* controller = DragController::Instance();
  if (!controller) return;
  controller->listObjDrag.push_back(&transform());
  for (const auto& raise : std::vector<std::function<void()>>(controller->E_OnDragTrue))
    if (raise) raise();
}

void ObjDrag::DescribeFields(FieldWriter& w) const {
  w.State("rigidbody", rigidbody);
  w.State("nowRoutine", nowRoutine);
  w.State("isOn", isOn);
  w.Show("shrinking", _shrink.IsActive());
  w.State("_thrownScale", _thrownScale);
}

}  // namespace vindra
