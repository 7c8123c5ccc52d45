// Measures a paintable texture against a target: the share of its paintable pixels still as they
// started, or already painted, from 0 to 1. Wiping a dirt layer off with the first target, the
// ratio falls towards 0 as the surface comes clean.
#pragma once

#include "engine/core/Component.h"

namespace vindra {

class PaintableTexture;

class ChangeCounter : public Component {
 public:
  enum class Target { Unpainted, Painted };

  PaintableTexture* paintableTexture = nullptr;
  Target target = Target::Unpainted;

  // 0 with no texture, and over a texture with no paintable pixel.
  float Ratio() const;

  void DescribeFields(FieldWriter& w) const override;
};

}  // namespace vindra
