// Fills the outline of a planar cut: its closed loops are grouped into outer rings with their holes
// and each group is triangulated.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Math.h"

namespace vindra {

// One connected piece of a cut face.
struct CapPolygon {
  std::vector<uint32_t> ids;        // the vertex ids it uses, each once
  std::vector<uint32_t> triangles;  // three vertex ids each, wound like the loops
};

// `loops` hold vertex ids into `positions`; all points lie on the plane with normal `normal`.
// The loop with the largest area sets which winding is an outer ring; loops wound the other way
// are holes of the smallest outer ring around them.
std::vector<CapPolygon> TriangulateCap(const std::vector<std::vector<uint32_t>>& loops, std::span<const vec3> positions,
                                       const vec3& normal);

}  // namespace vindra
