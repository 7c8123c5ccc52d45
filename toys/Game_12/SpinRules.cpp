// The spinner's arithmetic.
#include "toys/Game_12/SpinRules.h"

#include <limits>

namespace vindra::SpinRules {

float SweptAngle(const vec3& pivot, const vec3& from, const vec3& to) {
  return Math::SignedAngle(from - pivot, to - pivot, vec3(0, 0, 1));
}

float ReleaseSpeed(float sweptDegrees, float dragSeconds, float maxSpeed) {
  // The negated test also turns away a NaN time, not just zero and negative ones. Past it, 90
  // degrees in 0.25 s is 360 a second, so 6 a frame.
  if (!(dragSeconds > 0)) return 0;
  return std::min(std::fabs(sweptDegrees / dragSeconds) / kFramesPerSecond, maxSpeed);
}

int ReleaseDirection(float sweptDegrees, int current) {
  if (sweptDegrees > 0) return 1;
  if (sweptDegrees < 0) return -1;
  return current;
}

float DecayedSpeed(float speed, float deltaTime) {
  return std::clamp(speed - deltaTime * kSlowDownPerSecond, 0.0f, std::numeric_limits<float>::max());
}

vec2 HubInside(vec2 wanted, const Rect& area, float reach) {
  const vec2 low = area.min() + vec2(reach), high = area.max() - vec2(reach);
  vec2 hub;
  // std::clamp needs low <= high, hence the test first: an area from 0 to 4 with reach 3 gives low
  // 3 and high 1, so the hub takes 2.
  for (int axis = 0; axis < 2; ++axis)
    hub[axis] = low[axis] <= high[axis] ? std::clamp(wanted[axis], low[axis], high[axis]) : area.center()[axis];
  return hub;
}

}  // namespace vindra::SpinRules
