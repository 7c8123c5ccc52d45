// Cuts a triangle mesh by a plane into the parts on either side, with the cut faces filled.
#pragma once

#include <optional>

#include "engine/geometry/MeshData.h"
#include "engine/geometry/UvMapper.h"

namespace vindra {

struct SliceSettings {
  // Close the cut of each part with a cap facing out of that part.
  bool fillCut = true;
  // Texture coordinates of the caps, called once per connected cap polygon; empty means FitUvMapper().
  UvMapper capUv;
  // Fraction of the mesh's bounds diagonal: vertices closer than this weld into one point of the cut
  // outline, and vertices closer than this to the plane count as lying on it.
  float tolerance = 1e-5f;
};

// Both parts are in the input's local frame and keep its vertex attributes (cut vertices interpolate
// position, normal, uv and colour). Each has the input's submeshes in order plus one more, last, that
// holds the cap: normals -plane.normal on the upper part and +plane.normal on the lower one. The cap
// submesh is empty without fillCut, or where the cut outline does not close (an open surface).
struct SliceResult {
  MeshData upper;  // the part on the positive side of the plane (where its normal points)
  MeshData lower;  // the part on the negative side
};

// Empty when the plane does not pass between the mesh's vertices (a miss, including a plane that
// only touches the mesh or an empty mesh), and, with an error line, when the mesh data is malformed.
// Pure and thread-safe: it may run on a worker thread.
std::optional<SliceResult> SliceMesh(const MeshData& mesh, const Plane& plane, const SliceSettings& settings = {});

}  // namespace vindra
