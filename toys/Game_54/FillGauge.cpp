// The gauge's needle.
#include "toys/Game_54/FillGauge.h"

#include "engine/core/GameObject.h"

namespace vindra {

// Each update turns the needle by where the balloon's x scale lies between the two end scales.
// With the defaults, 0.33 is half way and gives 0 degrees.
float FillGauge::NeedleDegrees(float scale) const {
  const float span = fullScale - emptyScale;
  // A zero or negative span reads as empty, which avoids the division.
  const float fill = span > 0 ? Math::Clamp01((scale - emptyScale) / span) : 0;
  return Math::Lerp(emptyDegrees, fullDegrees, fill);
}

void FillGauge::Update() {
  if (!balloon || !needle) return;
  needle->transform().SetLocalEulerAngles({0, 0, NeedleDegrees(balloon->transform().LocalScale().x)});
}

void FillGauge::DescribeFields(FieldWriter& w) const {
  w("balloon", balloon);
  w("needle", needle);
  w("emptyScale", emptyScale);
  w("fullScale", fullScale);
  w("emptyDegrees", emptyDegrees);
  w("fullDegrees", fullDegrees);
}

}  // namespace vindra
