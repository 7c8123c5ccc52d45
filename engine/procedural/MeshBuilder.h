// Appends vertices and triangles to a MeshData: the shared core of the procedural mesh builders.
#pragma once

#include <cstdint>

#include "engine/geometry/MeshData.h"

namespace vindra {

struct MeshVertex {
  vec3 position{0};
  vec3 normal{0, 1, 0};
  vec2 uv{0};
};

class MeshBuilder {
 public:
  uint32_t AddVertex(const MeshVertex& v);
  // Corners clockwise as seen from the front. A triangle with two corners at exactly the same
  // position is skipped: that is how poles and split seams of swept surfaces collapse.
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
  // Corners clockwise as seen from the front.
  void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
  // A (columns + 1) × (rows + 1) grid of vertices from vertexAt(i, j), i in [0, columns],
  // j in [0, rows]; seen from the front, i runs to the right and j upwards (like texture u, v).
  template <class VertexAt>
  void AddGrid(int columns, int rows, VertexAt&& vertexAt);

  uint32_t VertexCount() const { return static_cast<uint32_t>(_mesh.vertices.size()); }
  MeshData Build() && { return std::move(_mesh); }

 private:
  MeshData _mesh;
};

template <class VertexAt>
void MeshBuilder::AddGrid(int columns, int rows, VertexAt&& vertexAt) {
  const uint32_t first = VertexCount();
  for (int j = 0; j <= rows; ++j)
    for (int i = 0; i <= columns; ++i) AddVertex(vertexAt(i, j));
  const auto at = [&](int i, int j) { return first + static_cast<uint32_t>(j * (columns + 1) + i); };
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < columns; ++i) AddQuad(at(i, j), at(i, j + 1), at(i + 1, j + 1), at(i + 1, j));
}

}  // namespace vindra
