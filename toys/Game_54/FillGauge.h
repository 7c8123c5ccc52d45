// The pump's gauge: its needle shows how full the balloon is, from fresh to about to burst, and
// drops back when it bursts.
#pragma once

#include "engine/core/Component.h"

namespace vindra {

class FillGauge : public Component {
 public:
  // Configuration, set by the scene.
  Ref<GameObject> balloon;  // its local x scale is read
  Ref<GameObject> needle;   // turned about its local z
  float emptyScale = 0.15f, fullScale = 0.51f;
  float emptyDegrees = 115, fullDegrees = -115;  // the needle's turn at those scales

  void Update() override;
  void DescribeFields(FieldWriter& w) const override;
  // The needle's turn for a balloon scale, held within the dial.
  float NeedleDegrees(float scale) const;
};

}  // namespace vindra
