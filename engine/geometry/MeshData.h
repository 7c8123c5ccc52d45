// Plain triangle-mesh data shared by procedural builders, geometry kits, renderers and colliders.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace vindra {

// A run of indices drawn with one material.
struct SubMesh {
  uint32_t indexStart = 0;
  uint32_t indexCount = 0;
};

struct MeshData {
  std::vector<vec3> vertices;
  std::vector<vec3> normals;       // empty, or one per vertex
  std::vector<vec2> uv;            // empty, or one per vertex
  std::vector<Color> colors;       // empty, or one per vertex
  std::vector<uint32_t> indices;   // triangle list; see the winding note below
  std::vector<SubMesh> submeshes;  // empty means one submesh over all indices

  // Winding: front faces are clockwise when seen from the side the normal points to,
  // as usual in a left-handed frame (x right, y up, z forward).

  size_t TriangleCount() const { return indices.size() / 3; }
  bool Empty() const { return vertices.empty() || indices.empty(); }
  size_t SubMeshCount() const { return submeshes.empty() ? 1 : submeshes.size(); }
  SubMesh GetSubMesh(size_t i) const;

  // Empty when the arrays fit together (attribute sizes, index and submesh ranges, finite positions);
  // otherwise what is wrong, for an error line.
  std::string DescribeProblem() const;

  Bounds ComputeBounds() const;
  // Area-weighted smooth normals from the triangles; vertices shared by triangles are averaged.
  void RecalculateNormals();
};

}  // namespace vindra
