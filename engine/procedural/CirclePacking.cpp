// Hexagonal circle packing inside an outline.
#include "engine/procedural/CirclePacking.h"

namespace vindra {

// Casts a ray from the point towards +x and flips the answer at each edge it crosses. The strict
// comparison on both ends skips horizontal edges, so the division never sees zero, and counts a
// corner at the ray's height once where the outline passes through it.
bool InsidePolygon(const std::vector<vec2>& polygon, vec2 point) {
  bool inside = false;
  for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const vec2 a = polygon[i], b = polygon[j];
    if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y))
      inside = !inside;
  }
  return inside;
}

float DistanceToOutline(const std::vector<vec2>& polygon, vec2 point) {
  float best = std::numeric_limits<float>::max();
  for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const vec2 a = polygon[j], edge = polygon[i] - a;
    // Clamping keeps the nearest point on the edge itself, not its extended line; the floor lets a
    // zero-length edge act as a point.
    const float t = Math::Clamp01(glm::dot(point - a, edge) / std::max(glm::dot(edge, edge), 1e-12f));
    best = std::min(best, glm::distance(point, a + edge * t));
  }
  return best;
}

std::vector<vec2> PackCirclesInOutline(const HexPackingDef& def) {
  std::vector<vec2> centres;
  if (def.outline.size() < 3 || def.pitch <= 0) return centres;
  vec2 min = def.outline[0], max = def.outline[0];
  for (const vec2& p : def.outline) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
  const float rowStep = def.pitch * std::sqrt(3.0f) / 2;
  const vec2 centre = (min + max) / 2.0f;
  const int halfRows = static_cast<int>(std::ceil((max.y - min.y) / 2 / rowStep)) + 1;
  // The extra column covers the shifted rows: an outline 4 wide at pitch 1 gets columns -3 to 3,
  // which shifted span -2.5 to 3.5; without it they would start at -1.5 and miss the left side.
  const int halfColumns = static_cast<int>(std::ceil((max.x - min.x) / 2 / def.pitch)) + 1;
  for (int row = halfRows; row >= -halfRows; --row) {
    // Odd negative rows give -1 here, hence the test against zero and not against 1.
    const float shift = (row % 2 != 0) ? def.pitch / 2 : 0;
    for (int column = -halfColumns; column <= halfColumns; ++column) {
      const vec2 p = centre + vec2(column * def.pitch + shift, row * rowStep);
      // The distance carries no sign, so the inside test has to reject centres that lie far enough
      // from the outline but outside it.
      if (InsidePolygon(def.outline, p) && DistanceToOutline(def.outline, p) >= def.clearance) centres.push_back(p);
    }
  }
  return centres;
}

}  // namespace vindra
