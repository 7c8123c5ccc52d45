// A bulb's warm glow, breathing gently while it flies, so that every bulb looks lit before it pops.
#pragma once

#include "engine/core/Component.h"
#include "engine/graphics/MeshRenderer.h"

namespace vindra {

class BulbBreath : public Component {
 public:
  Ref<MeshRenderer> glass;     // its own material's emission is driven
  Ref<MeshRenderer> halo;      // a soft light behind the globe, swelling with the glow
  Color warm = Hex(0xffd98a);  // the emission at full glow
  float low = 0.45f;           // the glow's range, as shares of `warm`
  float high = 0.95f;
  float pulsesPerSecond = 1.3f;

  void OnEnable() override;
  void Update() override;
  void DescribeFields(FieldWriter& w) const override;

 private:
  float _phase = 0;  // each flight starts its breath anew
};

}  // namespace vindra
