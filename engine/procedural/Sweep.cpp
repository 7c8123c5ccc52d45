// The profile sweep shared by lathes and extrusions.
#include "engine/procedural/Sweep.h"

namespace vindra {

// Places a cross-section at each column and joins the copies into one grid. AddSweep gets
// positions from SweepPosition and blends column and row normals; ArcLengthParameters gives
// callers texture coordinates by length.
vec3 SweepPosition(const SweepColumn& column, const SweepRow& row, const vec3& axis) {
  return column.base + column.offsetDir * row.offset.x + axis * row.offset.y;
}

void AddSweep(MeshBuilder& builder, std::span<const SweepColumn> columns, std::span<const SweepRow> rows,
              const vec3& axis) {
  // One column or row spans no quads, so nothing is added.
  if (columns.size() < 2 || rows.size() < 2) return;
  const int lastColumn = static_cast<int>(columns.size()) - 1;
  const int lastRow = static_cast<int>(rows.size()) - 1;
  builder.AddGrid(lastColumn, lastRow, [&](int i, int j) {
    const SweepColumn& c = columns[i];
    const SweepRow& r = rows[j];
    const vec3 n = c.normal * r.normal.x + axis * r.normal.y;
    const float len = glm::length(n);
    return MeshVertex{SweepPosition(c, r, axis), len > 0 ? n / len : axis, {c.u, r.v}};
  });
}

// Points (0, 0), (3, 0), (3, 1) give 0, 0.75 and 1; a polyline of zero length gives all zeros.
std::vector<float> ArcLengthParameters(std::span<const vec2> points) {
  std::vector<float> t(points.size(), 0.0f);
  for (size_t i = 1; i < points.size(); ++i) t[i] = t[i - 1] + glm::distance(points[i - 1], points[i]);
  const float total = t.empty() ? 0.0f : t.back();
  for (float& x : t) x = total > 0 ? x / total : 0.0f;
  return t;
}

}  // namespace vindra
