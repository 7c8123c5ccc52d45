// A sphere of near-equal triangles from a subdivided icosahedron: even vertex spacing for soft bodies.
#pragma once

#include "engine/geometry/MeshData.h"

namespace vindra {

struct IcosphereDef {
  float radius = 0.5f;
  int subdivisions = 2;  // each level splits every triangle in four: 20 × 4^n triangles
};

// uv is the sphere's longitude and latitude, as MakeSphere's. Triangles that straddle the seam get
// copies of their vertices with u past 1 (up to about 1.1), so use a repeating texture.
MeshData MakeIcosphere(const IcosphereDef& def = {});

}  // namespace vindra
