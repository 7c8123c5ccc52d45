// The spinner's arithmetic.
#include "toys/Game_12/SpinRules.h"

#include <limits>

namespace vindra::SpinRules {

float SweptAngle(const vec3& pivot, const vec3& from, const vec3& to) {
  return Math::SignedAngle(from - pivot, to - pivot, vec3(0, 0, 1));
}

float ReleaseSpeed(float sweptDegrees, float dragSeconds, float maxSpeed) {
  if (!(dragSeconds > 0)) return 0;
  return std::min(std::fabs(sweptDegrees / dragSeconds), maxSpeed);
}

int ReleaseDirection(float sweptDegrees, int current) {
  if (sweptDegrees > 0) return 1;
  if (sweptDegrees < 0) return -1;
  return current;
}

float DecayedSpeed(float speed, float deltaTime) {
  return std::clamp(speed - deltaTime * kSlowDownPerSecond, 0.0f, std::numeric_limits<float>::max());
}

}  // namespace vindra::SpinRules
