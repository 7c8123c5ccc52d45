// The tilt follows the hammer's depth.
#include "toys/Game_42/HammerSwing.h"

#include "engine/core/GameObject.h"

namespace vindra {

// Turns the hammer's depth into its pivot's tilt each frame: with the default lift, z 16.82 is
// half raised, so the head tilts 14 degrees.
void HammerSwing::LateUpdate() {
  if (!pivot) return;
  const float raised = Math::Clamp01((strikeDepth - transform().Position().z) / lift);
  pivot->transform().SetLocalEulerAngles({-maxTilt * raised, 0, 0});
}

void HammerSwing::DescribeFields(FieldWriter& w) const {
  w("pivot", pivot);
  w("maxTilt", maxTilt);
  w("strikeDepth", strikeDepth);
  w("lift", lift);
}

}  // namespace vindra
