// Geometric checks on MeshData shared by the procedural mesh tests.
#pragma once

#include <string>

#include "engine/geometry/MeshData.h"

namespace vindra::test {

// Empty when the arrays fit together and every normal has unit length; else what is wrong.
std::string StructureProblems(const MeshData& mesh);
// Empty when, after welding positions closer than `weld`, every edge belongs to exactly two
// triangles that run along it in opposite directions (a closed, consistently wound surface).
std::string WatertightProblems(const MeshData& mesh, float weld = 1e-4f);
// Triangles whose area is below `minArea`.
size_t DegenerateTriangles(const MeshData& mesh, float minArea = 1e-9f);
// Positive when the triangles' fronts face outwards.
float SignedVolume(const MeshData& mesh);
vec3 VertexCentroid(const MeshData& mesh);
// Vertices whose normal does not point away from `centre` (meaningful for convex shapes).
size_t InwardNormals(const MeshData& mesh, const vec3& centre);
// Corners whose stored normal disagrees (dot <= 0) with their triangle's winding normal.
size_t NormalsAgainstWinding(const MeshData& mesh);
// True when every uv lies in [lo, hi] component-wise.
bool UvWithin(const MeshData& mesh, vec2 lo, vec2 hi);
// Triangles whose texture would appear mirrored from their front: seen from the front, u must
// run right and v up, so a clockwise triangle has a clockwise uv triangle too.
size_t MirroredUvTriangles(const MeshData& mesh);
// Distinct positions after welding positions closer than `weld`.
size_t WeldedVertexCount(const MeshData& mesh, float weld = 1e-4f);

}  // namespace vindra::test
