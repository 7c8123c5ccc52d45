// Packing of mesh attributes into interleaved vertices.
#include "engine/render/PackedVertex.h"

#include <cassert>

namespace vindra {

// Interleaves a mesh's separate attribute arrays into one vertex array, replacing what out held
// but reusing its storage where it is large enough.
void PackVertices(const MeshData& data, std::vector<PackedVertex>& out) {
  const size_t count = data.vertices.size();
  assert((data.normals.empty() || data.normals.size() == count) && "MeshData: one normal per vertex, or none");
  assert((data.uv.empty() || data.uv.size() == count) && "MeshData: one uv per vertex, or none");
  assert((data.colors.empty() || data.colors.size() == count) && "MeshData: one colour per vertex, or none");
  // With asserts compiled out, an array of the wrong length counts as missing: 3 normals for 4
  // vertices give all four the default normal.
  const bool hasNormals = data.normals.size() == count;
  const bool hasUv = data.uv.size() == count;
  const bool hasColors = data.colors.size() == count;
  out.resize(count);
  for (size_t i = 0; i < count; ++i) {
    PackedVertex& v = out[i];
    v.position = data.vertices[i];
    v.normal = hasNormals ? data.normals[i] : VertexDefaults::normal;
    v.uv = hasUv ? data.uv[i] : VertexDefaults::uv;
    v.color = hasColors ? data.colors[i] : VertexDefaults::color;
  }
}

}  // namespace vindra
