// Turning triangles to face the way their vertex normals point, for builders that lay out
// surfaces by their normals and leave the corner order to chance.
#pragma once

#include "engine/geometry/MeshData.h"

namespace vindra {

// Swaps two corners of every triangle whose front (MeshData's winding rule) faces away from the
// sum of its corners' normals. Needs one normal per vertex.
void FaceTrianglesAlongNormals(MeshData& mesh);

}  // namespace vindra
