// The spinner's silhouette.
#include "toys/Game_12/SpinnerShape.h"

namespace vindra {

namespace {

// Polynomial smooth minimum: min(a, b) with a rounded fillet `k` wide where the two meet.
float SmoothMin(float a, float b, float k) {
  const float h = std::max(k - std::fabs(a - b), 0.0f) / k;
  return std::min(a, b) - h * h * k * 0.25f;
}

// Signed distance to the blended shape, negative inside.
float DistanceTo(const SpinnerShape& shape, vec2 p) {
  float d = glm::length(p) - shape.hubRadius;
  for (int arm = 0; arm < shape.arms; ++arm)
    d = SmoothMin(d, glm::distance(p, LobeCentre(shape, arm)) - shape.lobeRadius, shape.blend);
  return d;
}

// Where the ray from the hub centre along `dir` last leaves the shape.
float OutlineRadius(const SpinnerShape& shape, vec2 dir) {
  constexpr float kStep = 0.02f;
  float outside = shape.armReach + shape.lobeRadius + shape.blend;
  float inside = outside - kStep;
  while (inside > 0 && DistanceTo(shape, dir * inside) > 0) {
    outside = inside;
    inside -= kStep;
  }
  for (int i = 0; i < 20; ++i) {
    const float mid = 0.5f * (inside + outside);
    (DistanceTo(shape, dir * mid) > 0 ? outside : inside) = mid;
  }
  return 0.5f * (inside + outside);
}

}  // namespace

float ArmDegrees(const SpinnerShape& shape, int arm) { return 90.0f + 360.0f * static_cast<float>(arm) / shape.arms; }

vec2 LobeCentre(const SpinnerShape& shape, int arm) {
  const float a = ArmDegrees(shape, arm) * Math::Deg2Rad;
  return vec2(std::cos(a), std::sin(a)) * shape.armReach;
}

std::vector<vec2> SpinnerOutline(const SpinnerShape& shape, int samples) {
  std::vector<vec2> points;
  points.reserve(static_cast<size_t>(samples));
  for (int i = 0; i < samples; ++i) {
    const float a = (90.0f + 360.0f * static_cast<float>(i) / samples) * Math::Deg2Rad;
    const vec2 dir(std::cos(a), std::sin(a));
    points.push_back(dir * OutlineRadius(shape, dir));
  }
  return points;
}

}  // namespace vindra
