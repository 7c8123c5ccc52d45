// Vertex and triangle appending for the procedural mesh builders.
#include "engine/procedural/MeshBuilder.h"

namespace vindra {

// Keeps the three vertex arrays equally long, so one index serves them all; triangles are then
// built from the indices returned here.
uint32_t MeshBuilder::AddVertex(const MeshVertex& v) {
  _mesh.vertices.push_back(v.position);
  _mesh.normals.push_back(v.normal);
  _mesh.uv.push_back(v.uv);
  return VertexCount() - 1;
}

void MeshBuilder::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
  const vec3& pa = _mesh.vertices[a];
  const vec3& pb = _mesh.vertices[b];
  const vec3& pc = _mesh.vertices[c];
  if (pa == pb || pb == pc || pc == pa) return;
  _mesh.indices.insert(_mesh.indices.end(), {a, b, c});
}

// When one side has collapsed to a point, one of the two triangles is dropped and the other still
// fills the gap.
void MeshBuilder::AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  AddTriangle(a, b, c);
  AddTriangle(a, c, d);
}

}  // namespace vindra
