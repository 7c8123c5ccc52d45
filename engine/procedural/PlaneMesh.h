// A subdivided flat grid: a deformable sheet, a floor or a wall.
#pragma once

#include "engine/geometry/MeshData.h"

namespace vindra {

enum class PlaneFacing {
  Up,     // in the xz plane, front towards +y (a floor); v runs to +z
  Front,  // in the xy plane, front towards -z (a wall facing the default camera); v runs to +y
};

struct PlaneDef {
  vec2 size{1.0f};     // along x, then along z (Up) or y (Front); centred on the origin
  ivec2 segments{1};   // grid cells along those two axes
  PlaneFacing facing = PlaneFacing::Up;
};

// Vertices are laid out row by row: index = j × (segments.x + 1) + i, i along x.
MeshData MakePlane(const PlaneDef& def = {});

}  // namespace vindra
