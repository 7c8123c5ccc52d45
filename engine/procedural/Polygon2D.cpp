// Signed area and outline clean-up.
#include "engine/procedural/Polygon2D.h"

#include <algorithm>
#include <limits>

namespace vindra {

namespace {

// Measures outlines and cleans them up. CleanPolygon takes its tolerance from Extent, drops
// repeated points, then uses Cross to find points on a straight line, and finally lets the sign of
// SignedArea decide whether to reverse the order.
float Cross(const vec2& o, const vec2& a, const vec2& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

float Extent(std::span<const vec2> polygon) {
  vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
  for (const vec2& p : polygon) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return glm::length(hi - lo);
}

}  // namespace

float SignedArea(std::span<const vec2> polygon) {
  float twice = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const vec2& a = polygon[i];
    const vec2& b = polygon[(i + 1) % polygon.size()];
    // Shoelace sum: the unit square from (0, 0) counter-clockwise adds up to 2, hence an area of
    // 1.
    twice += a.x * b.y - b.x * a.y;
  }
  return twice * 0.5f;
}

std::vector<vec2> CleanPolygon(std::span<const vec2> polygon) {
  const float eps = Extent(polygon) * 1e-6f;
  std::vector<vec2> out;
  for (const vec2& p : polygon)
    if (out.empty() || glm::distance(out.back(), p) > eps) out.push_back(p);
  while (out.size() > 1 && glm::distance(out.front(), out.back()) <= eps) out.pop_back();
  // Erasing a point gives its neighbours new neighbours and makes the loop skip one, so passes
  // repeat until nothing is removed.
  for (bool removed = true; removed && out.size() >= 3;) {
    removed = false;
    for (size_t i = 0; i < out.size() && out.size() >= 3; ++i) {
      const vec2& a = out[(i + out.size() - 1) % out.size()];
      const vec2& c = out[(i + 1) % out.size()];
      const bool between = glm::dot(out[i] - a, c - out[i]) > 0;
      // The cross product is the point's distance from line ac times the length of ac, so this
      // tests that distance against eps. The dot product keeps spikes, where the path turns back.
      if (between && std::fabs(Cross(a, out[i], c)) <= eps * glm::distance(a, c)) {
        out.erase(out.begin() + static_cast<std::ptrdiff_t>(i));
        removed = true;
      }
    }
  }
  if (SignedArea(out) < 0) std::reverse(out.begin(), out.end());
  return out;
}

}  // namespace vindra
