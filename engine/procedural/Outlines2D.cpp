// Point lists of the ready-made outlines.
#include "engine/procedural/Outlines2D.h"

namespace vindra {

// Computes outlines as lists of points around the origin, walked counter-clockwise. The edge from
// the last point back to the first is implied, which is how Sdf::Polygon reads a list.
// PlacedOutline can then scale, turn and move a finished outline. Zero corners give an empty list.
std::vector<vec2> RegularPolygonOutline(int corners, float radius, float startDegrees) {
  std::vector<vec2> out;
  for (int i = 0; i < corners; ++i) {
    const float a = (startDegrees + 360.0f * i / corners) * Math::Deg2Rad;
    out.push_back({radius * std::cos(a), radius * std::sin(a)});
  }
  return out;
}

std::vector<vec2> StarOutline(int points, float outerRadius, float innerRadius) {
  std::vector<vec2> out;
  for (int i = 0; i < points * 2; ++i) {
    // For five tips the step is 36 degrees: a tip at 90, a notch at 126, the next tip at 162.
    const float a = (90.0f + 180.0f * i / points) * Math::Deg2Rad;
    const float r = i % 2 == 0 ? outerRadius : innerRadius;
    out.push_back({r * std::cos(a), r * std::sin(a)});
  }
  return out;
}

std::vector<vec2> HeartOutline(float width, int samples) {
  // A square standing on a corner, with half discs on its two upper sides: the lobes meet the
  // straight sides tangentially, and the tip and the notch are right angles.
  const float side = width / (1.0f + std::sqrt(0.5f));
  const float diag = side * std::sqrt(0.5f);  // centre to corner of the square
  const float r = side * 0.5f;
  const vec2 shift{0, -(diag * 0.5f + r - diag) * 0.5f};  // centres the bounding box
  // The bottom tip and the left corner take two points and the lobes share the rest: 64 samples
  // give 31 each.
  const int perArc = std::max(2, (samples - 2) / 2);
  std::vector<vec2> out{vec2(0, -diag) + shift};
  const auto arc = [&](vec2 centre, float from) {
    // Stops short of the arc's end, because the next arc or the left corner adds that point.
    for (int i = 0; i < perArc; ++i) {
      const float a = (from + 180.0f * i / perArc) * Math::Deg2Rad;
      out.push_back(centre + r * vec2(std::cos(a), std::sin(a)) + shift);
    }
  };
  arc({diag * 0.5f, diag * 0.5f}, -45.0f);
  arc({-diag * 0.5f, diag * 0.5f}, 45.0f);
  out.push_back(vec2(-diag, 0) + shift);
  return out;
}

std::vector<vec2> GearOutline(int teeth, float outerRadius, float rootRadius) {
  // Shares of one tooth's pitch, from the middle of a gap: the gap floor, the flank up, the tip.
  constexpr float kGapEnd = 0.2f, kTipStart = 0.35f, kTipEnd = 0.65f, kGapStart = 0.8f;
  const struct {
    float share, radius;
  } corners[] = {{kGapEnd, rootRadius}, {kTipStart, outerRadius}, {kTipEnd, outerRadius}, {kGapStart, rootRadius}};
  std::vector<vec2> out;
  const float pitch = 360.0f / std::max(teeth, 3);
  for (int t = 0; t < std::max(teeth, 3); ++t)
    for (const auto& corner : corners) {
      // Subtracting 0.5 puts the middle of tooth 0 at the top: with 12 teeth its corners lie at
      // 81, 85.5, 94.5 and 99 degrees.
      const float a = (90.0f + pitch * (t + corner.share - 0.5f)) * Math::Deg2Rad;
      out.push_back(corner.radius * vec2(std::cos(a), std::sin(a)));
    }
  return out;
}

std::vector<vec2> RoundedRectOutline(vec2 size, float cornerRadius, int steps) {
  const vec2 half = size * 0.5f;
  const float r = std::clamp(cornerRadius, 0.0f, std::min(half.x, half.y));
  const vec2 inner = half - r;
  const vec2 centres[4] = {{inner.x, inner.y}, {-inner.x, inner.y}, {-inner.x, -inner.y}, {inner.x, -inner.y}};
  std::vector<vec2> out;
  for (int c = 0; c < 4; ++c)
    for (int i = 0; i <= steps; ++i) {
      // Both ends of a quarter circle are emitted, so 6 steps give 28 points and the straight
      // sides run between corners. steps must be at least 1.
      const float a = (90.0f * c + 90.0f * i / steps) * Math::Deg2Rad;
      out.push_back(centres[c] + r * vec2(std::cos(a), std::sin(a)));
    }
  return out;
}

std::vector<vec2> TeardropOutline(float radius, float tipHeight, int steps) {
  // Angle at the centre between the tip and either tangent point: radius 1 and tip 2 give 60
  // degrees, so the arc runs from 150 to 390. A tip no higher than the radius gives 0, and the arc
  // is a full turn.
  const float reach = std::acos(std::clamp(radius / std::max(tipHeight, radius), 0.0f, 1.0f));
  std::vector<vec2> out{{0, tipHeight}};
  for (int i = 0; i <= steps; ++i) {
    const float a = Math::Pi / 2 + reach + (2 * Math::Pi - 2 * reach) * static_cast<float>(i) / static_cast<float>(steps);
    out.push_back(radius * vec2(std::cos(a), std::sin(a)));
  }
  return out;
}

std::vector<vec2> PlacedOutline(std::vector<vec2> outline, vec2 at, float degrees, float scale) {
  const float c = std::cos(degrees * Math::Deg2Rad), s = std::sin(degrees * Math::Deg2Rad);
  for (vec2& p : outline) p = at + scale * vec2(c * p.x - s * p.y, s * p.x + c * p.y);
  return outline;
}

}  // namespace vindra
