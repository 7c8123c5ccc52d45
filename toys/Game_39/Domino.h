// One domino of the run: remembers where it stood, clicks on every firm impact and counts itself
// once when something tagged "Item" first strikes it.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace vindra {

class Domino : public Component {
 public:
  static constexpr float kClickImpulse = 0.1f;  // impacts firmer than this click and buzz

  bool isFalling = false;  // struck in this run
  vec3 posStart{0};        // world pose at the start
  vec3 eulerAngle{0};

  void Start() override;
  void OnCollisionEnter(const Collision& collision) override;

  // Back to the start pose, standing still.
  void OnReset();

  void DescribeFields(FieldWriter& w) const override;
};

}  // namespace vindra
