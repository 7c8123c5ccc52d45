// The interleaved vertex layout meshes are uploaded in, and its packing from MeshData.
#pragma once

#include <vector>

#include "engine/geometry/MeshData.h"

namespace vindra {

// 48 bytes; attribute locations 0..3 in this order.
struct PackedVertex {
  vec3 position{0};
  vec3 normal{0};
  vec2 uv{0};
  Color color{1};
};

namespace VertexDefaults {
inline constexpr vec3 normal{0, 0, -1};  // facing a camera that looks along +z
inline constexpr vec2 uv{0, 0};
inline constexpr Color color{1, 1, 1, 1};
}  // namespace VertexDefaults

// One packed vertex per mesh vertex; normals, uvs or colours the mesh lacks get the defaults.
void PackVertices(const MeshData& data, std::vector<PackedVertex>& out);

}  // namespace vindra
