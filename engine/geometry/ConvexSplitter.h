// Splits a convex hull by a list of planes into convex pieces with their meshes, volumes and centroids.
#pragma once

#include <span>
#include <vector>

#include "engine/geometry/ConvexHull.h"

namespace vindra {

struct ConvexSplitSettings {
  bool fillCut = true;              // show the cut faces in the pieces' meshes; volumes count them anyway
  UvMapper cutUv;                   // texture coordinates of the cut faces; empty means FitUvMapper()
  float minRelativeVolume = 1e-6f;  // pieces below this fraction of the input's volume are dropped...
  float minVolume = 1e-9f;          // ...and so are pieces below this volume, in cubic local units
};

struct ConvexPiece {
  ConvexHull hull;  // for later splits
  MeshData mesh;    // flat-shaded; submesh 0 outer faces, submesh 1 cut faces
  Bounds bounds;
  float volume = 0;
  vec3 centroid{0};  // volume-weighted
};

// Each plane in turn splits every piece left by the planes before it, in order: a piece is replaced
// at the end of the list by its positive side, then its negative side, each kept only if it is not
// too small. A plane that misses a piece keeps it whole. An empty or flat input gives no pieces;
// a plane without a direction is skipped with an error line. Thread-safe.
std::vector<ConvexPiece> SplitConvexHull(const ConvexHull& hull, std::span<const Plane> planes,
                                         const ConvexSplitSettings& settings = {});

}  // namespace vindra
