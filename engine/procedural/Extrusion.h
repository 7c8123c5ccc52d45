// Flat pieces with thickness from a 2D outline: stars, hearts, fish, cookie-cutter shapes.
#pragma once

#include <vector>

#include "engine/geometry/MeshData.h"

namespace vindra {

struct ExtrusionDef {
  // x right, y up as seen from the front (-z side); either winding; simple (no self-crossing),
  // concave is fine. Repeated and collinear points are dropped.
  std::vector<vec2> outline{};
  float depth = 0.2f;  // along z, centred: the front cap lies at z = -depth / 2 facing -z
  // Radius of the rounded edge around both caps, 0 for sharp edges. Keep it under half the
  // depth and under half the outline's narrowest part.
  float bevel = 0.0f;
  int bevelSegments = 3;
  float creaseAngle = 40.0f;  // outline corners that turn more than this get hard edges
};

// Caps get planar uv over the outline's bounds (upright seen from their own side); the sides
// get u along the outline and v from the back cap to the front cap.
// An outline with fewer than three usable points logs an error and gives an empty mesh.
MeshData MakeExtrusion(const ExtrusionDef& def);

}  // namespace vindra
