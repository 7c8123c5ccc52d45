// The scene's directional light and the ambient light around it.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace vindra {

class Light : public Component {
 public:
  Color color = Colors::white;
  float intensity = 1.0f;
  Color ambient = Hex(0x8a93a6);  // the scene's ambient light

  // The light shines along its transform's forward.
  void DescribeFields(FieldWriter& w) const override {
    w("color", color);
    w("intensity", intensity);
    w("ambient", ambient);
  }
};

}  // namespace vindra
