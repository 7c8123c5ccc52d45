// Mesh drawing.
#include "engine/graphics/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/graphics/MeshFilter.h"

namespace vindra {

// Hands the submeshes of the object's mesh to the draw collector with their materials and the
// world matrix, and derives world bounds from the mesh's local ones. Without a mesh the bounds
// shrink to the object's position.
void MeshRenderer::Collect(DrawCollector& out) {
  MeshFilter* filter = GetComponent<MeshFilter>();
  if (!filter || !filter->sharedMesh || filter->sharedMesh->Data().Empty()) return;
  const auto& materials = SharedMaterials();
  if (materials.empty()) return;
  const mat4& model = transform().LocalToWorldMatrix();
  size_t submeshes = filter->sharedMesh->Data().SubMeshCount();
  for (size_t i = 0; i < submeshes; ++i) {
    // Submeshes past the end of the list reuse the last material: with 2 materials, submesh 3
    // takes index 1.
    const auto& material = materials[std::min(i, materials.size() - 1)];
    if (material) out.Add(filter->sharedMesh, static_cast<uint32_t>(i), model, *material, sortingOrder);
  }
}

Bounds MeshRenderer::WorldBounds() const {
  MeshFilter* filter = GetComponent<MeshFilter>();
  if (!filter || !filter->sharedMesh) return {transform().Position(), vec3(0)};
  return TransformBounds(filter->sharedMesh->LocalBounds(), transform().LocalToWorldMatrix());
}

}  // namespace vindra
