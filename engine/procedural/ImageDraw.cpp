// Signed distances of the drawing shapes, pixel blending, and the fill and stroke helpers.
#include "engine/procedural/ImageDraw.h"

#include <limits>

namespace vindra {

namespace {

// Turns shapes into pixels: the fill and stroke helpers give PaintShape a bounding box and a
// signed distance from Sdf, and PaintShape passes the resulting coverage to BlendPixel. The box
// must contain the whole shape, since pixels beyond it and its small margin are not tested. A
// polyline is blended from one combined distance, so a half-transparent stroke does not get denser
// where its segments meet.
float SegmentDistance(vec2 p, vec2 a, vec2 b) {
  const vec2 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  const float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return glm::distance(p, a + ab * t);
}

struct Box2 {
  vec2 lo, hi;
};

// No points gives a box at the origin; the callers' distances are then the largest float, so
// nothing is painted.
Box2 BoundsOf(std::span<const vec2> points, float grow) {
  Box2 b{points.empty() ? vec2(0) : points[0], points.empty() ? vec2(0) : points[0]};
  for (const vec2& p : points) {
    b.lo = glm::min(b.lo, p);
    b.hi = glm::max(b.hi, p);
  }
  return {b.lo - grow, b.hi + grow};
}

uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(Math::Clamp01(v) * 255.0f)); }

}  // namespace

namespace Sdf {

float Circle(vec2 p, vec2 centre, float radius) { return glm::distance(p, centre) - radius; }

float RoundedRect(vec2 p, vec2 min, vec2 max, float cornerRadius) {
  const vec2 half = (max - min) * 0.5f;
  const float r = std::clamp(cornerRadius, 0.0f, std::min(half.x, half.y));
  // q is the offset from the inner rectangle whose corners are the centres of the rounding
  // circles. For a 10 by 10 box with radius 2, the middle gives q = (-3, -3) and distance -5; the
  // sharp corner gives (2, 2) and 2.83 - 2 = 0.83, outside.
  const vec2 q = glm::abs(p - (min + max) * 0.5f) - half + r;
  return glm::length(glm::max(q, vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

float Polyline(vec2 p, std::span<const vec2> points, float width) {
  if (points.empty()) return std::numeric_limits<float>::max();
  float d = glm::distance(p, points[0]);
  for (size_t i = 1; i < points.size(); ++i) d = std::min(d, SegmentDistance(p, points[i - 1], points[i]));
  return d - width * 0.5f;
}

float Polygon(vec2 p, std::span<const vec2> points, float rounding) {
  if (points.size() < 3) return std::numeric_limits<float>::max();
  float d = std::numeric_limits<float>::max();
  bool inside = false;
  for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    const vec2 a = points[j], b = points[i];
    d = std::min(d, SegmentDistance(p, a, b));
    // Flips for each edge that a ray towards +x crosses. Using the same > for both ends counts a
    // corner at p's height consistently and skips level edges, which would divide by zero.
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y)) inside = !inside;
  }
  return (inside ? -d : d) - rounding;
}

float Arc(vec2 p, vec2 centre, float radius, float fromDegrees, float toDegrees, float width) {
  // A full turn or more is the whole ring, not the empty arc its angles repeat to.
  const float sweep = toDegrees - fromDegrees >= 360 ? 360 : Math::Repeat360(toDegrees - fromDegrees);
  // Angles are measured from the start, so an arc from 350 to 10 has a sweep of 20, and a point at
  // 5 degrees lies 15 along it.
  const float at = Math::Repeat360(std::atan2(p.y - centre.y, p.x - centre.x) * Math::Rad2Deg - fromDegrees);
  if (at <= sweep) return std::fabs(glm::distance(p, centre) - radius) - width * 0.5f;
  const auto end = [&](float degrees) {
    return centre + radius * vec2(std::cos(degrees * Math::Deg2Rad), std::sin(degrees * Math::Deg2Rad));
  };
  // Past the ends, the distance to the nearer end point makes the round caps.
  return std::min(glm::distance(p, end(fromDegrees)), glm::distance(p, end(toDegrees))) - width * 0.5f;
}

}  // namespace Sdf

void BlendPixel(Image& image, int x, int y, float coverage, const Paint& paint) {
  if (x < 0 || y < 0 || x >= image.width || y >= image.height) return;
  uint8_t* px = image.At(x, y);
  const float a = Math::Clamp01(coverage) * paint.color.a;
  const float dstA = px[3] / 255.0f;
  if (paint.mode == PaintMode::Erase) {
    px[3] = ToByte(dstA * (1.0f - a));
    return;
  }
  const float outA = a + dstA * (1.0f - a);
  // The result is fully transparent, and the division below would be by zero.
  if (outA <= 0) return;
  // Colours are not premultiplied, so the sum is divided by the new alpha: opaque white at
  // coverage 0.5 on a clear pixel stores 255 with alpha 128, not a grey fringe.
  for (int c = 0; c < 3; ++c) px[c] = ToByte((paint.color[c] * a + px[c] / 255.0f * dstA * (1.0f - a)) / outA);
  px[3] = ToByte(outA);
}

void FillCircle(Image& image, vec2 centre, float radius, const Paint& paint) {
  PaintShape(image, centre - radius, centre + radius, [&](vec2 p) { return Sdf::Circle(p, centre, radius); }, paint);
}

void FillRoundedRect(Image& image, vec2 min, vec2 max, float cornerRadius, const Paint& paint) {
  PaintShape(image, min, max, [&](vec2 p) { return Sdf::RoundedRect(p, min, max, cornerRadius); }, paint);
}

void FillPolygon(Image& image, std::span<const vec2> points, const Paint& paint, float rounding) {
  const Box2 b = BoundsOf(points, rounding);
  PaintShape(image, b.lo, b.hi, [&](vec2 p) { return Sdf::Polygon(p, points, rounding); }, paint);
}

void DrawLine(Image& image, vec2 a, vec2 b, float width, const Paint& paint) {
  const vec2 points[2] = {a, b};
  DrawPolyline(image, points, width, paint);
}

void DrawPolyline(Image& image, std::span<const vec2> points, float width, const Paint& paint) {
  const Box2 b = BoundsOf(points, width * 0.5f);
  PaintShape(image, b.lo, b.hi, [&](vec2 p) { return Sdf::Polyline(p, points, width); }, paint);
}

void DrawArc(Image& image, vec2 centre, float radius, float fromDegrees, float toDegrees, float width,
             const Paint& paint) {
  const float reach = radius + width * 0.5f;
  PaintShape(image, centre - reach, centre + reach,
             [&](vec2 p) { return Sdf::Arc(p, centre, radius, fromDegrees, toDegrees, width); }, paint);
}

}  // namespace vindra
