// Upload of mesh data into GL buffers.
#include "engine/render/GlMesh.h"

#include <cstddef>

#include "engine/render/GlApi.h"
#include "engine/render/ResourceChecks.h"

namespace vindra {

namespace {

void PackedAttribute(GLuint location, GLint components, size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, sizeof(PackedVertex),
                        reinterpret_cast<const void*>(offset));
}

GLenum Usage(const GlMesh& mesh) { return mesh.dynamic ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW; }

}  // namespace

GlMesh CreateGlMesh(const MeshData& data, bool dynamic, std::vector<PackedVertex>& scratch) {
  GlMesh mesh;
  mesh.dynamic = dynamic;
  glGenVertexArrays(1, &mesh.vao);
  glGenBuffers(1, &mesh.vertexBuffer);
  glGenBuffers(1, &mesh.indexBuffer);
  glBindVertexArray(mesh.vao);
  glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
  PackedAttribute(0, 3, offsetof(PackedVertex, position));
  PackedAttribute(1, 3, offsetof(PackedVertex, normal));
  PackedAttribute(2, 2, offsetof(PackedVertex, uv));
  PackedAttribute(3, 4, offsetof(PackedVertex, color));
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indexBuffer);  // recorded in the vertex array
  glBindVertexArray(0);
  UploadGlVertices(mesh, data, scratch);
  UploadGlIndices(mesh, data);
  return mesh;
}

// Dynamic meshes orphan their storage (glBufferData, not glBufferSubData), so a rewrite never
// waits for the rasteriser to finish with the previous frame's vertices.
void UploadGlVertices(GlMesh& mesh, const MeshData& data, std::vector<PackedVertex>& scratch) {
  PackVertices(data, scratch);
  glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch.size() * sizeof(PackedVertex)), scratch.data(),
               Usage(mesh));
}

void UploadGlIndices(GlMesh& mesh, const MeshData& data) {
  mesh.submeshes.clear();
  for (size_t i = 0; i < data.SubMeshCount(); ++i) mesh.submeshes.push_back(data.GetSubMesh(i));
  mesh.requiredVertices = RequiredVertexCount(data.indices);
  // The element buffer is part of the vertex array's state, so bind through it.
  glBindVertexArray(mesh.vao);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)),
               data.indices.data(), Usage(mesh));
  glBindVertexArray(0);
}

void DestroyGlMesh(GlMesh& mesh) {
  glDeleteVertexArrays(1, &mesh.vao);
  glDeleteBuffers(1, &mesh.vertexBuffer);
  glDeleteBuffers(1, &mesh.indexBuffer);
  mesh = {};
}

}  // namespace vindra
