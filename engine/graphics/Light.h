// A light: the scene's directional light with the ambient light around it, or a point light (a
// bulb, a lamp). A light shines while it is active and enabled; switch it with SetEnabled.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace vindra {

enum class LightType { Directional, Point };

class Light : public Component {
 public:
  LightType type = LightType::Directional;
  Color color = Colors::white;
  float intensity = 1.0f;
  Color ambient = Hex(0x8a93a6);  // directional: the scene's ambient light, which stays when it is off
  float range = 10.0f;            // point: world units from the light to where it has faded out

  // A directional light shines along its transform's forward; a point light all round.
  void DescribeFields(FieldWriter& w) const override {
    w("type", type);
    w("color", color);
    w("intensity", intensity);
    w("ambient", ambient);
    w("range", range);
  }
};

}  // namespace vindra
