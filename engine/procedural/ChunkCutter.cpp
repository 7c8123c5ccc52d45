// Random planes through the middle split the hull; each piece is moved into its own frame.
#include "engine/procedural/ChunkCutter.h"

#include "engine/core/Random.h"
#include "engine/geometry/ConvexSplitter.h"
#include "engine/geometry/PointWelder.h"
#include "engine/procedural/MeshMerge.h"

namespace vindra {

namespace {

// A flat-shaded mesh repeats each corner once per face; a hull needs it once.
MeshData WeldCorners(const MeshData& mesh) {
  // Welding is by position alone, within 1e-5, so copies of a corner that differ only in normal or
  // uv fall together.
  PointWelder welder(1e-5f, mesh.vertices.size());
  MeshData hull;
  for (uint32_t index : mesh.indices) {
    const uint32_t id = welder.Add(mesh.vertices[index]);
    // A corner seen for the first time gets the next free id, which equals the vertex count so
    // far; a repeated corner gets a smaller id and adds only its index.
    if (id == hull.vertices.size()) hull.vertices.push_back(welder.Position(id));
    hull.indices.push_back(id);
  }
  return hull;
}

}  // namespace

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
    // A centroid on the bounds' centre, such as that of a symmetric hull left uncut, has no inward
    // direction, and normalizing a zero vector would give NaN; straight down stands in.
    const vec3 inward = glm::length(toCentre) > 1e-4f ? glm::normalize(toCentre) : vec3(0, -1, 0);
    // The up hint must not run parallel to the forward axis, so within about 18 degrees of
    // vertical (cosine 0.95) x replaces y.
    const quat rotation = Math::LookRotation(inward, std::abs(inward.y) > 0.95f ? vec3(1, 0, 0) : vec3(0, 1, 0));
    const mat4 toChunk = glm::inverse(glm::translate(mat4(1), piece.centroid) * glm::mat4_cast(rotation));
    MeshData local = TransformMesh(piece.mesh, toChunk);
    // The hull is welded from the transformed mesh, so both share the chunk's frame, and before
    // `local` is moved from below.
    MeshData hull = WeldCorners(local);
    chunks.push_back({std::move(local), std::move(hull), piece.centroid, rotation, piece.volume});
  }
  return chunks;
}

}  // namespace vindra
