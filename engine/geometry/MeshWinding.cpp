// Winding from normals.
#include "engine/geometry/MeshWinding.h"

namespace vindra {

void FaceTrianglesAlongNormals(MeshData& mesh) {
  if (mesh.normals.size() != mesh.vertices.size()) return;
  for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
    // As RecalculateNormals: (b - a) x (c - a) points out of the front.
    const vec3 front = glm::cross(mesh.vertices[b] - mesh.vertices[a], mesh.vertices[c] - mesh.vertices[a]);
    if (glm::dot(front, mesh.normals[a] + mesh.normals[b] + mesh.normals[c]) < 0)
      std::swap(mesh.indices[t + 1], mesh.indices[t + 2]);
  }
}

}  // namespace vindra
