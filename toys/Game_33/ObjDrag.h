// A paper ball: shrinks away 4 s after each throw unless it lands in the bin first, and reports a
// score the first time it enters the bin's zone.
#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace vindra {

class Rigidbody;

class ObjDrag : public Component {
 public:
  static constexpr float kLifeSeconds = 4;
  static constexpr float kShrinkSeconds = 0.5f;

  Rigidbody* rigidbody = nullptr;
  RoutineId nowRoutine = 0;  // the running shrink-away
  bool isOn = false;         // scored since it was last enabled

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;

  void DescribeFields(FieldWriter& w) const override;
  Component* AddCopyTo(GameObject& to) const override { return to.AddComponent<ObjDrag>(); }

 private:
  Routine ShrinkAway();
  void Shrunk();

  TweenHandle _shrink;
  vec3 _thrownScale{1};  // what a scoring ball that was already shrinking grows back to
};

}  // namespace vindra
