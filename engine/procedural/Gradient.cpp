// Gradient evaluation and the two gradient textures.
#include "engine/procedural/Gradient.h"

#include "engine/procedural/ImageDraw.h"

namespace vindra {

Color Gradient::Evaluate(float t) const {
  if (stops.empty()) return Colors::white;
  // The nearest stops below and above t, found without sorting so that any order works.
  const GradientStop* below = nullptr;
  const GradientStop* above = nullptr;
  for (const GradientStop& s : stops) {
    if (s.position <= t && (!below || s.position >= below->position)) below = &s;
    if (s.position >= t && (!above || s.position < above->position)) above = &s;
  }
  if (!below) return above->color;
  if (!above) return below->color;
  return Math::Lerp(below->color, above->color, Math::InverseLerp(below->position, above->position, t));
}

Image MakeLinearGradient(const LinearGradientDef& def) {
  const vec2 dir{std::cos(def.angle * Math::Deg2Rad), std::sin(def.angle * Math::Deg2Rad)};
  // Project pixel positions onto the direction and stretch so the extreme pixels hit 0 and 1.
  const vec2 last{std::max(def.width - 1, 1), std::max(def.height - 1, 1)};
  const float reach = std::fabs(dir.x) * last.x + std::fabs(dir.y) * last.y;
  const float start = std::min(0.0f, dir.x * last.x) + std::min(0.0f, dir.y * last.y);
  return MakeImage(def.width, def.height, [&](int x, int y) {
    return def.gradient.Evaluate((glm::dot(vec2(x, y), dir) - start) / reach);
  });
}

Image MakeRadialGradient(const RadialGradientDef& def) {
  const vec2 centre = def.centre * vec2(def.width, def.height);
  const float radius = std::max(def.radius * def.width, 1e-6f);
  return MakeImage(def.width, def.height, [&](int x, int y) {
    return def.gradient.Evaluate(glm::distance(vec2(x + 0.5f, y + 0.5f), centre) / radius);
  });
}

}  // namespace vindra
