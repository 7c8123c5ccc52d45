// Checker, stripes and dots; stripe and dot edges are anti-aliased from their distances.
#include "engine/procedural/Patterns.h"

#include "engine/procedural/ImageDraw.h"

namespace vindra {

namespace {

// Blend between two colours at an edge `distance` pixels away (negative: inside colour `in`).
Color EdgeBlend(const Color& in, const Color& out, float distance) {
  return Math::Lerp(in, out, Math::Clamp01(0.5f + distance));
}

}  // namespace

Image MakeChecker(const CheckerDef& def) {
  const float cell = static_cast<float>(def.width) / std::max(def.cells, 1);
  return MakeImage(def.width, def.height, [&](int x, int y) {
    const int cx = static_cast<int>((x + 0.5f) / cell), cy = static_cast<int>((y + 0.5f) / cell);
    return (cx + cy) % 2 == 0 ? def.colorB : def.colorA;
  });
}

Image MakeStripes(const StripesDef& def) {
  // The phase t counts stripe pairs; the pixels per pair turn phase distances into pixels.
  const vec2 rate = vec2(def.repeats) / vec2(std::max(def.width, 1), std::max(def.height, 1));
  const float pixelsPerPair = 1.0f / std::max(glm::length(rate), 1e-6f);
  const float fraction = Math::Clamp01(def.fraction);
  return MakeImage(def.width, def.height, [&](int x, int y) {
    const float t = glm::dot(vec2(x + 0.5f, y + 0.5f), rate);
    const float f = t - std::floor(t);
    // Distance in pairs to the nearest edge of the band [0, fraction) of colorA, negative inside.
    const float d = f < fraction ? -std::min(f, fraction - f) : std::min(f - fraction, 1.0f - f);
    return EdgeBlend(def.colorA, def.colorB, d * pixelsPerPair);
  });
}

Image MakeDots(const DotsDef& def) {
  const vec2 cell = vec2(def.width, def.height) / vec2(glm::max(def.repeats, glm::ivec2(1)));
  const float radius = def.radius * cell.x;
  return MakeImage(def.width, def.height, [&](int x, int y) {
    vec2 p{x + 0.5f, y + 0.5f};
    const int row = static_cast<int>(p.y / cell.y);
    if (def.staggered && row % 2 == 1) p.x += cell.x * 0.5f;
    const vec2 local = p - (glm::floor(p / cell) + 0.5f) * cell;
    return EdgeBlend(def.dotColor, def.background, glm::length(local) - radius);
  });
}

}  // namespace vindra
