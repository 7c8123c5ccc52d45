// A petal of the flower: where it grew, and whether it is still on the flower.
#pragma once

#include "engine/core/Component.h"

namespace vindra {

class Rigidbody;

class PetalScript : public Component {
 public:
  bool IsDefault() const { return isDefault; }
  void SetIsDefault(bool onFlower) { isDefault = onFlower; }
  Rigidbody* Body() const { return rigid; }

  void Start() override;
  // Back on the flower where it grew, held there (kinematic, no gravity, at rest).
  void OnReset();

  void DescribeFields(FieldWriter& w) const override;

 private:
  vec3 posStart{0};
  quat quaternionStart{1, 0, 0, 0};
  bool isDefault = true;
  Rigidbody* rigid = nullptr;
};

}  // namespace vindra
