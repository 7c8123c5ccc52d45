// Cuts a mesh's convex hull into chunks ahead of time, for props that burst apart when broken:
// each chunk comes in a frame of its own, at its centroid, whose forward axis points into the
// whole, so that a push along the chunk's backward axis throws it outwards.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/geometry/MeshData.h"

namespace vindra {

struct ChunkCutDef {
  int planes = 4;        // random cuts, each splitting every piece it crosses
  uint64_t seed = 0;     // the same seed gives the same chunks
  float jitter = 0.1f;   // how far from the middle of the bounds a cut may pass, in mesh units
};

struct MeshChunk {
  MeshData mesh;  // in the chunk's frame; submesh 0 outer faces, submesh 1 cut faces
  MeshData hull;  // the same surface with each corner once: a lean convex collider
  vec3 position{0};  // of the frame, in the mesh's space (the piece's centroid)
  quat rotation{1, 0, 0, 0};
  float volume = 0;
};

// An empty or flat mesh gives no chunks.
std::vector<MeshChunk> CutIntoChunks(const MeshData& mesh, const ChunkCutDef& def = {});

}  // namespace vindra
