// Random planes through the middle split the hull; each piece is moved into its own frame.
#include "engine/procedural/ChunkCutter.h"

#include "engine/core/Random.h"
#include "engine/geometry/ConvexSplitter.h"
#include "engine/procedural/MeshMerge.h"

namespace vindra {

std::vector<MeshChunk> CutIntoChunks(const MeshData& mesh, const ChunkCutDef& def) {
  std::vector<MeshChunk> chunks;
  if (mesh.Empty()) return chunks;
  RandomSource random(def.seed);
  const Bounds bounds = mesh.ComputeBounds();
  std::vector<Plane> cuts;
  for (int i = 0; i < def.planes; ++i)
    cuts.push_back(Plane::FromNormalAndPoint(random.OnUnitSphere(), bounds.center + random.InsideUnitSphere() * def.jitter));
  for (ConvexPiece& piece : SplitConvexHull(ConvexHull::FromPoints(mesh.vertices), cuts)) {
    const vec3 toCentre = bounds.center - piece.centroid;
    const vec3 inward = glm::length(toCentre) > 1e-4f ? glm::normalize(toCentre) : vec3(0, -1, 0);
    const quat rotation = Math::LookRotation(inward, std::abs(inward.y) > 0.95f ? vec3(1, 0, 0) : vec3(0, 1, 0));
    const mat4 toChunk = glm::inverse(glm::translate(mat4(1), piece.centroid) * glm::mat4_cast(rotation));
    chunks.push_back({TransformMesh(piece.mesh, toChunk), piece.centroid, rotation, piece.volume});
  }
  return chunks;
}

}  // namespace vindra
