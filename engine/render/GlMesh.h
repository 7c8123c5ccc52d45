// A mesh in GL buffers: one vertex array over an interleaved vertex buffer and an index buffer.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/PackedVertex.h"

namespace vindra {

struct GlMesh {
  uint32_t vao = 0;
  uint32_t vertexBuffer = 0;
  uint32_t indexBuffer = 0;
  bool dynamic = false;
  uint32_t requiredVertices = 0;   // largest index + 1
  std::vector<SubMesh> submeshes;  // at least one
};

// The data must have passed CheckMeshData. `scratch` is reused for packing so that dynamic
// re-uploads allocate nothing.
GlMesh CreateGlMesh(const MeshData& data, bool dynamic, std::vector<PackedVertex>& scratch);
void UploadGlVertices(GlMesh& mesh, const MeshData& data, std::vector<PackedVertex>& scratch);
void UploadGlIndices(GlMesh& mesh, const MeshData& data);
void DestroyGlMesh(GlMesh& mesh);

}  // namespace vindra
