// Shapes of the box, circle and polygon 2D colliders as convex pieces.
#include "engine/physics/Colliders2D.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_settings.h>

#include "engine/geometry/PolygonTriangulator.h"

namespace vindra {

namespace {

// Lower limit for a box's half extents and a circle's radius, so a zero size or scale still gives
// a shape: a box of width 0 becomes 0.002 wide.
constexpr float kThinnest2D = 1e-3f;  // metres

// Twice the signed area of triangle abc, positive when it runs counter-clockwise: (0,0), (1,0),
// (0,1) gives 1.
float Cross(const vec2& a, const vec2& b, const vec2& c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Shoelace sum, positive for a counter-clockwise ring. PolygonCollider2D's default square runs
// clockwise and gives -1.
float SignedArea(const std::vector<vec2>& ring) {
  float area = 0;
  for (size_t i = 0; i < ring.size(); ++i) {
    const vec2& a = ring[i];
    const vec2& b = ring[(i + 1) % ring.size()];
    area += a.x * b.y - b.x * a.y;
  }
  return area * 0.5f;
}

// Convex when no two corners turn in opposite directions. Corners on a straight edge turn by 0 and
// count for neither side. The ring is assumed not to cross itself.
bool IsConvex(const std::vector<vec2>& ring) {
  bool positive = false, negative = false;
  for (size_t i = 0; i < ring.size(); ++i) {
    float turn = Cross(ring[i], ring[(i + 1) % ring.size()], ring[(i + 2) % ring.size()]);
    positive |= turn > 0;
    negative |= turn < 0;
  }
  return !(positive && negative);
}

// Triangles too thin for Box2D to take are left out.
std::vector<ShapePiece2D> Triangulate(const std::vector<vec2>& ring) {
  std::vector<glm::dvec2> points(ring.begin(), ring.end());
  PolygonRings rings;
  for (uint32_t i = 0; i < ring.size(); ++i) rings.outer.push_back(i);
  // Gives the triangulator a counter-clockwise outline. Only the indices are reversed, so the
  // resulting triangles still index ring directly.
  if (SignedArea(ring) < 0) std::reverse(rings.outer.begin(), rings.outer.end());
  std::vector<uint32_t> triangles;
  TriangulatePolygon(points, rings, triangles);
  std::vector<ShapePiece2D> pieces;
  for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
    std::vector<vec2> corners{ring[triangles[t]], ring[triangles[t + 1]], ring[triangles[t + 2]]};
    // Cross is twice the area, so this drops triangles of 5e-6 or less.
    if (std::fabs(Cross(corners[0], corners[1], corners[2])) > 1e-5f) pieces.push_back({std::move(corners)});
  }
  return pieces;
}

}  // namespace

void BoxCollider2D::SetSize(const vec2& size) {
  _size = size;
  ShapeChanged();
}

std::vector<ShapePiece2D> BoxCollider2D::BuildPieces(const vec2& scale) const {
  // The absolute value keeps the half extents positive under a mirroring scale, so the corners
  // below stay counter-clockwise: size 2 at scale -3 gives 3.
  vec2 half = glm::max(glm::abs(_size * scale) * 0.5f, vec2(kThinnest2D));
  vec2 c = Offset() * scale;
  return {{{c + vec2(-half.x, -half.y), c + vec2(half.x, -half.y), c + vec2(half.x, half.y), c + vec2(-half.x, half.y)}}};
}

void BoxCollider2D::DescribeFields(FieldWriter& w) const {
  Collider2D::DescribeFields(w);
  w("size", _size);
}

void CircleCollider2D::SetRadius(float radius) {
  _radius = radius;
  ShapeChanged();
}

std::vector<ShapePiece2D> CircleCollider2D::BuildPieces(const vec2& scale) const {
  // Radius 0.5 at scale (2, -3) gives 1.5; the centre below keeps the sign of the scale.
  float r = std::max(kThinnest2D, std::fabs(_radius) * std::max(std::fabs(scale.x), std::fabs(scale.y)));
  return {{{}, Offset() * scale, r}};
}

void CircleCollider2D::DescribeFields(FieldWriter& w) const {
  Collider2D::DescribeFields(w);
  w("radius", _radius);
}

void PolygonCollider2D::SetPoints(std::vector<vec2> points) {
  _points = std::move(points);
  ShapeChanged();
}

std::vector<ShapePiece2D> PolygonCollider2D::BuildPieces(const vec2& scale) const {
  if (_points.size() < 3) return {};
  std::vector<vec2> ring;
  for (const vec2& p : _points) ring.push_back((p + Offset()) * scale);
  // Measured after scaling, so a zero scale on either axis yields no pieces, whereas boxes and
  // circles keep their minimum size.
  if (std::fabs(SignedArea(ring)) < 1e-6f) return {};
  if (ring.size() <= b2_maxPolygonVertices && IsConvex(ring)) return {{std::move(ring)}};
  return Triangulate(ring);
}

void PolygonCollider2D::DescribeFields(FieldWriter& w) const {
  Collider2D::DescribeFields(w);
  w("points", _points);
}

}  // namespace vindra
