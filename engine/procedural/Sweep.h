// Sweeps a cross-section along a row of columns: the shared core of lathes and extrusions.
#pragma once

#include <span>
#include <vector>

#include "engine/procedural/MeshBuilder.h"

namespace vindra {

// One place along the sweep path (a direction around a lathe, a corner of an outline).
struct SweepColumn {
  vec3 base{0};       // where the section's origin sits
  vec3 offsetDir{0};  // the section's x axis here (radial for a lathe, the miter for an outline)
  vec3 normal{0};     // outward surface direction here, across the axis
  float u = 0;
};

// One point of the cross-section.
struct SweepRow {
  vec2 offset{0};  // x along the column's offsetDir, y along the sweep axis
  vec2 normal{0};  // outward normal: x along the column's normal, y along the axis
  float v = 0;
};

vec3 SweepPosition(const SweepColumn& column, const SweepRow& row, const vec3& axis);

// Seen from the front, columns run to the right and rows upwards. Duplicate columns or rows
// (same position, different normals) make hard edges: the zero-width quads between them vanish.
void AddSweep(MeshBuilder& builder, std::span<const SweepColumn> columns, std::span<const SweepRow> rows,
              const vec3& axis);

// Positions of a polyline, one per point, normalised cumulative length in [0, 1].
std::vector<float> ArcLengthParameters(std::span<const vec2> points);

}  // namespace vindra
