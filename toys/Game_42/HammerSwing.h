// The hammer's swing: its head tilts up towards the viewer about the grip as the hammer rises off
// the board, and lies flat at the bottom of a strike, so a blow comes down with weight.
#pragma once

#include "engine/core/Component.h"

namespace vindra {

class HammerSwing : public Component {
 public:
  GameObject* pivot = nullptr;  // at the grip; the head and handle hang under it
  float maxTilt = 28;          // degrees, with the hammer fully raised
  float strikeDepth = 17.82f;  // world z where the head lies flat
  float lift = 2;              // how far nearer the viewer the hammer is fully raised

  void LateUpdate() override;
  void DescribeFields(FieldWriter& w) const override;
};

}  // namespace vindra
