// A flat slab cut from a 2D outline, pierced by round holes and edged with a half-round rim: the
// silicone body of pop-it toys, whose domes sink into its holes.
#pragma once

#include <vector>

#include "engine/geometry/MeshData.h"

namespace vindra {

struct SlabHole {
  vec2 centre{0};
  float radius = 0.25f;
};

struct PiercedSlabDef {
  // x right, y up; either winding, simple, concave is fine. Smooth outlines give a smooth rim:
  // the rim follows each point's averaged outward direction.
  std::vector<vec2> outline{};
  // Inside the outline, apart from each other and from the rim.
  std::vector<SlabHole> holes{};
  float thickness = 0.12f;  // along z, centred: the front face lies at z = +thickness / 2, facing +z
  int holeSegments = 24;
  int rimSegments = 6;  // across the half-round rim, which stands thickness / 2 out of the outline
};

// Faces get planar uv over the outline's bounds (v = 1 at the top); the rim and the hole walls
// carry the uv of their points on the outline. An outline with fewer than three usable points
// logs an error and gives an empty mesh.
MeshData MakePiercedSlab(const PiercedSlabDef& def);

}  // namespace vindra
