// A round tube along a path: hoses, cables, strings, candy canes.
#pragma once

#include <vector>

#include "engine/geometry/MeshData.h"

namespace vindra {

struct TubeDef {
  std::vector<vec3> path{};  // the centre line, two points or more, no two in a row alike
  float radius = 0.1f;
  int sides = 16;
  bool capEnds = true;  // flat discs close both ends
};

// Rings follow the path without twisting (each ring's frame is the last one's, turned with the
// path). u runs once around, v along the path by length; empty for a path of fewer than two points.
MeshData MakeTube(const TubeDef& def);

}  // namespace vindra
