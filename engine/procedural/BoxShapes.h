// Boxes: a plain box with hard edges and a rounded box, the soft toy-like block.
#pragma once

#include "engine/geometry/MeshData.h"

namespace vindra {

struct BoxDef {
  vec3 size{1.0f};      // centred on the origin
  glm::ivec3 segments{1};// subdivisions along x, y and z, for meshes that get deformed
};

struct RoundedBoxDef {
  vec3 size{1.0f};       // outer size, centred on the origin
  float radius = 0.15f;  // of the rounded edges and corners; clamped to half the smallest side
  int segments = 4;      // across each quarter-round edge; rounded up to an even count
  int flatSegments = 1;  // across each flat part of a face
};

// Each face has its own uv square, upright when seen from outside (the top face's v runs to +z).
MeshData MakeBox(const BoxDef& def = {});
MeshData MakeRoundedBox(const RoundedBoxDef& def = {});

}  // namespace vindra
