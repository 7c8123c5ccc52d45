// One seed sitting in a fruit: a trigger on a kinematic body. The tool's touch lets it go (it
// pops out and falls), counts it off its fruit, and plays the seed's sound and a vibration; a
// reset seats it again where it started.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace vindra {

class FruitScript;
class Rigidbody;

class Seed : public Component {
 public:
  // A loose seed that has fallen this far below where it sat stops there, out of view, until
  // its fruit seats it again.
  static constexpr float kRestDrop = 16;

  Rigidbody* rigid = nullptr;
  vec3 defaultPosition{0};
  vec3 defaultEulerAngle{0};
  FruitScript* fruitScript = nullptr;

  void Awake() override;
  void FixedUpdate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnReset();
  void OnSetup(FruitScript& fruit);
  bool Seated() const;

  void DescribeFields(FieldWriter& w) const override;

 private:
  float _releasedAt = 0;  // world height where it came loose
};

}  // namespace vindra
