// Plane: one builder grid, u along x and v along the plane's other axis.
#include "engine/procedural/PlaneMesh.h"

#include <cassert>

#include "engine/procedural/MeshBuilder.h"

namespace vindra {

MeshData MakePlane(const PlaneDef& def) {
  assert(def.segments.x >= 1 && def.segments.y >= 1);
  const bool up = def.facing == PlaneFacing::Up;
  const vec3 along = up ? vec3(0, 0, 1) : vec3(0, 1, 0);
  const vec3 normal = up ? vec3(0, 1, 0) : vec3(0, 0, -1);
  MeshBuilder builder;
  builder.AddGrid(def.segments.x, def.segments.y, [&](int i, int j) {
    const vec2 uv{static_cast<float>(i) / def.segments.x, static_cast<float>(j) / def.segments.y};
    const vec2 p = (uv - 0.5f) * def.size;
    return MeshVertex{vec3(p.x, 0, 0) + along * p.y, normal, uv};
  });
  return std::move(builder).Build();
}

}  // namespace vindra
