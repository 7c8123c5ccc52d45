// Extrusion: the outline's corners become sweep columns along -z, the bevelled section becomes
// rows, and both caps are ear-clipped from the same inset corner positions.
#include "engine/procedural/Extrusion.h"

#include <cassert>

#include "engine/core/Log.h"
#include "engine/geometry/PolygonTriangulator.h"
#include "engine/procedural/Polygon2D.h"
#include "engine/procedural/Sweep.h"

namespace vindra {

namespace {

// Counter-clockwise outlines swept along -z put the sides' front outwards.
constexpr vec3 kAxis{0, 0, -1};
// Miters of very sharp tips are shortened so that a bevel cannot shoot far past them.
constexpr float kMaxMiter = 4.0f;

vec2 EdgeNormal(const vec2& a, const vec2& b) {
  const vec2 d = glm::normalize(b - a);
  return {d.y, -d.x};
}

vec3 Flat(const vec2& v) { return {v.x, v.y, 0.0f}; }

std::vector<SweepColumn> OutlineColumns(const std::vector<vec2>& pts, float creaseAngle) {
  const size_t n = pts.size();
  std::vector<vec2> closed(pts);
  closed.push_back(pts.front());
  const std::vector<float> u = ArcLengthParameters(closed);
  const float cosCrease = std::cos(creaseAngle * Math::Deg2Rad);
  std::vector<SweepColumn> columns;
  for (size_t i = 0; i < n; ++i) {
    const vec2 before = EdgeNormal(pts[(i + n - 1) % n], pts[i]);
    const vec2 after = EdgeNormal(pts[i], pts[(i + 1) % n]);
    const float cosTurn = glm::dot(before, after);
    vec2 miter = (before + after) / std::max(1.0f + cosTurn, 1e-6f);
    if (glm::length(miter) > kMaxMiter) miter = glm::normalize(miter) * kMaxMiter;
    if (cosTurn >= cosCrease) {
      columns.push_back({Flat(pts[i]), Flat(miter), Flat(glm::normalize(before + after)), u[i]});
    } else {
      columns.push_back({Flat(pts[i]), Flat(miter), Flat(before), u[i]});
      columns.push_back({Flat(pts[i]), Flat(miter), Flat(after), u[i]});
    }
  }
  columns.push_back(columns.front());
  columns.back().u = 1.0f;
  return columns;
}

// The side's section from the back cap's edge to the front cap's edge, in (outward, along the
// axis) coordinates, with quarter rounds of radius `bevel` at both ends.
std::vector<SweepRow> SectionRows(float depth, float bevel, int bevelSegments) {
  const float h = depth * 0.5f;
  std::vector<SweepRow> rows;
  if (bevel <= 0) return {{{0, -h}, {1, 0}, 0.0f}, {{0, h}, {1, 0}, 1.0f}};
  const int steps = std::max(1, bevelSegments);
  for (int i = 0; i <= steps; ++i) {
    const float a = Math::Pi / 2 * i / steps;
    const vec2 n{std::sin(a), -std::cos(a)};
    rows.push_back({vec2(-bevel, -h + bevel) + n * bevel, n, 0.0f});
  }
  for (int i = 0; i <= steps; ++i) {
    const float a = Math::Pi / 2 * i / steps;
    const vec2 n{std::cos(a), std::sin(a)};
    rows.push_back({vec2(-bevel, h - bevel) + n * bevel, n, 0.0f});
  }
  rows.front().offset = {-bevel, -h};  // exact, so the caps meet the sides
  rows.back().offset = {-bevel, h};
  std::vector<vec2> offsets;
  for (const SweepRow& r : rows) offsets.push_back(r.offset);
  const std::vector<float> v = ArcLengthParameters(offsets);
  for (size_t i = 0; i < rows.size(); ++i) rows[i].v = v[i];
  return rows;
}

void AddCap(MeshBuilder& builder, const std::vector<SweepColumn>& corners, const SweepRow& edge, bool front) {
  std::vector<vec2> polygon;
  for (const SweepColumn& c : corners) polygon.push_back(vec2(SweepPosition(c, edge, kAxis)));
  vec2 lo = polygon.front(), hi = polygon.front();
  for (const vec2& p : polygon) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  const vec3 normal = front ? kAxis : -kAxis;
  const uint32_t first = builder.VertexCount();
  for (size_t i = 0; i < corners.size(); ++i) {
    vec2 uv = (polygon[i] - lo) / glm::max(hi - lo, vec2(1e-12f));
    if (!front) uv.x = 1.0f - uv.x;  // seen from behind, x runs to the left
    builder.AddVertex({SweepPosition(corners[i], edge, kAxis), normal, uv});
  }
  const std::vector<glm::dvec2> points(polygon.begin(), polygon.end());
  PolygonRings rings;
  for (uint32_t i = 0; i < polygon.size(); ++i) rings.outer.push_back(i);
  std::vector<uint32_t> triangles;
  TriangulatePolygon(points, rings, triangles);
  // Counter-clockwise in xy is clockwise seen from +z, the back cap's side.
  for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
    const uint32_t a = first + triangles[t], b = first + triangles[t + 1], c = first + triangles[t + 2];
    if (front) builder.AddTriangle(a, c, b);
    else builder.AddTriangle(a, b, c);
  }
}

}  // namespace

MeshData MakeExtrusion(const ExtrusionDef& def) {
  assert(def.depth > 0 && def.bevel >= 0);
  const std::vector<vec2> outline = CleanPolygon(def.outline);
  if (outline.size() < 3 || SignedArea(outline) <= 0) {
    Debug::LogError("Extrusion outline has fewer than three usable points");
    return {};
  }
  const float bevel = std::min(def.bevel, def.depth * 0.5f);
  const std::vector<SweepColumn> columns = OutlineColumns(outline, def.creaseAngle);
  const std::vector<SweepRow> rows = SectionRows(def.depth, bevel, def.bevelSegments);

  std::vector<SweepColumn> corners;  // one column per outline point, for the caps
  for (size_t i = 0; i + 1 < columns.size(); ++i)
    if (i == 0 || columns[i].base != columns[i - 1].base) corners.push_back(columns[i]);

  MeshBuilder builder;
  AddSweep(builder, columns, rows, kAxis);
  AddCap(builder, corners, rows.back(), true);
  AddCap(builder, corners, rows.front(), false);
  return std::move(builder).Build();
}

}  // namespace vindra
