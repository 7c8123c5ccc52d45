// Validation of mesh data and images before they reach a back-end.
#include "engine/render/ResourceChecks.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace vindra {

namespace {

// Mesh data goes through three steps: submesh ranges against the index list, attribute lengths
// against the vertices, then the largest index against the vertex count. CheckMeshData does the
// first, derives the needed vertex count from the indices and leaves the rest to
// CheckVertexUpdate, which also works alone when the indices stay as they were. The data is only
// read.
bool SubmeshesFit(const MeshData& data) {
  for (size_t i = 0; i < data.SubMeshCount(); ++i) {
    SubMesh s = data.GetSubMesh(i);
    // A range may end exactly at the last index: start 3 with count 3 fits 6 indices.
    if (size_t(s.indexStart) + s.indexCount > data.indices.size()) return false;
  }
  return true;
}

bool AttributesFit(const MeshData& data) {
  auto fits = [&data](size_t n) { return n == 0 || n == data.vertices.size(); };
  return fits(data.normals.size()) && fits(data.uv.size()) && fits(data.colors.size());
}

}  // namespace

uint32_t RequiredVertexCount(const std::vector<uint32_t>& indices) {
  // Indices 0, 1 and 4 need 5 vertices. An empty list has no largest element to dereference, hence
  // the separate 0.
  return indices.empty() ? 0 : *std::max_element(indices.begin(), indices.end()) + 1;
}

bool CheckMeshData(const MeshData& data) {
  if (!SubmeshesFit(data)) {
    Debug::LogError("Mesh submeshes reach past its " + std::to_string(data.indices.size()) + " indices");
    return false;
  }
  return CheckVertexUpdate(data, RequiredVertexCount(data.indices));
}

bool CheckVertexUpdate(const MeshData& data, uint32_t requiredVertices) {
  if (!AttributesFit(data)) {
    Debug::LogError("Mesh attributes do not match its " + std::to_string(data.vertices.size()) + " vertices");
    return false;
  }
  if (data.vertices.size() >= requiredVertices) return true;
  // The subtraction cannot wrap: a requirement of 0 has already passed above.
  Debug::LogError("Mesh index " + std::to_string(requiredVertices - 1) + " is past its " +
                  std::to_string(data.vertices.size()) + " vertices");
  return false;
}

bool CheckImage(const Image& image) {
  if (!image.Empty() && image.pixels.size() == size_t(image.width) * image.height * 4) return true;
  Debug::LogError("Texture image " + std::to_string(image.width) + "x" + std::to_string(image.height) +
                  " has no usable pixels");
  return false;
}

// The caller owns the flag, and once it is set, other missing meshes stay silent too.
void ReportUnknownMesh(MeshHandle mesh, bool& logged) {
  if (logged) return;
  logged = true;
  Debug::LogError("Render: a draw item names mesh " + std::to_string(mesh.id) + ", which does not exist");
}

}  // namespace vindra
