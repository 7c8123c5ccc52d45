// Surfaces of revolution about the y axis from a 2D profile: bulbs, plates, cups, vases, pencils.
#pragma once

#include <vector>

#include "engine/geometry/MeshData.h"

namespace vindra {

struct LatheDef {
  // (radius, height) points with radius >= 0, walked with the outside on the right: from the
  // bottom centre outwards and up the outside of a vase, for example. A point on the axis closes
  // the surface there; a profile whose last point equals its first is a closed loop (a torus).
  std::vector<vec2> profile{};
  // Optional outward normals (radial, axial), one per profile point. Empty: derived from the
  // profile, smooth except where it turns by more than creaseAngle, which makes a hard edge.
  std::vector<vec2> normals{};
  float creaseAngle = 40.0f;  // degrees
  int segments = 32;          // around the axis
};

// u runs once around the axis (seam at +x), v along the profile by arc length.
MeshData MakeLathe(const LatheDef& def);

}  // namespace vindra
