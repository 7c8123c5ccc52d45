// Checks of the data handed to a back-end, shared so that every back-end refuses the same data
// with the same log line. Each returns false after logging the fault.
#pragma once

#include <cstdint>

#include "engine/render/RenderBackend.h"

namespace vindra {

// The number of vertices the indices need (largest index + 1; 0 without indices).
uint32_t RequiredVertexCount(const std::vector<uint32_t>& indices);

// Submeshes within the indices, indices within the vertices, attribute arrays empty or full.
bool CheckMeshData(const MeshData& data);
// A vertex-only update must still give the kept indices every vertex they refer to.
bool CheckVertexUpdate(const MeshData& data, uint32_t requiredVertices);
// A texture needs at least one pixel and a buffer of width × height RGBA pixels.
bool CheckImage(const Image& image);

// Logs the first draw item in a back-end's life that names no live mesh (such items are skipped).
void ReportUnknownMesh(MeshHandle mesh, bool& logged);

}  // namespace vindra
