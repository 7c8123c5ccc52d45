// The seaweed's sway.
#include "toys/Game_59/Seaweed.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace vindra {

// Swings the strand about its foot on a sine of the clock, taking the angle afresh each frame so
// that no error builds up.
void Seaweed::Update() {
  const float cycle = Time::Now() / periodSeconds + phase;
  transform().SetLocalEulerAngles({0, 0, swayDegrees * std::sin(2 * Math::Pi * cycle)});
}

void Seaweed::DescribeFields(FieldWriter& w) const {
  w("swayDegrees", swayDegrees);
  w("periodSeconds", periodSeconds);
  w("phase", phase);
}

}  // namespace vindra
