// Handle bookkeeping and frame statistics of the headless back-end.
#include "engine/render/RecordingBackend.h"

#include <cassert>

#include "engine/render/ResourceChecks.h"

namespace vindra {

namespace {

// Stands in for a GPU: meshes and textures become small records of counts and sizes in handle
// tables, and a frame becomes a set of statistics. Creating checks the data and stores a record;
// updates and draws look the record up by handle id. Rendering reads the records to count
// triangles, so an item adds triangles only while its mesh exists. Each frame's statistics replace
// those of the frame before.
RecordedMesh Record(const MeshData& data, bool dynamic) {
  RecordedMesh mesh{data.vertices.size(), data.indices.size(), RequiredVertexCount(data.indices), data.submeshes,
                    dynamic};
  // Gives a mesh without submeshes one entry, so that a draw item's default submesh 0 finds a
  // range.
  if (mesh.submeshes.empty()) mesh.submeshes.push_back(data.GetSubMesh(0));
  return mesh;
}

}  // namespace

MeshHandle RecordingBackend::CreateMesh(const MeshData& data, bool dynamic) {
  // Refused data gives the zero handle, which converts to false and which DestroyMesh ignores.
  if (!CheckMeshData(data)) return {};
  return {_meshes.Add(Record(data, dynamic))};
}

void RecordingBackend::UpdateMesh(MeshHandle mesh, const MeshData& data, bool indicesChanged) {
  RecordedMesh* recorded = _meshes.Find(mesh.id);
  assert(recorded && "UpdateMesh: the mesh was never created or is already destroyed");
  if (!recorded) return;
  // When the indices stay, the new vertices are checked against what the recorded indices need: a
  // largest index of 7 needs 8 vertices.
  if (!(indicesChanged ? CheckMeshData(data) : CheckVertexUpdate(data, recorded->requiredVertices))) return;
  recorded->vertexCount = data.vertices.size();
  // Rebuilds the whole record except the dynamic flag, which stays as it was at creation.
  if (indicesChanged) *recorded = Record(data, recorded->dynamic);
}

void RecordingBackend::DestroyMesh(MeshHandle mesh) {
  if (!mesh) return;
  // Take runs outside the assert, so the mesh is removed even where asserts are compiled out.
  [[maybe_unused]] bool found = _meshes.Take(mesh.id).has_value();
  assert(found && "DestroyMesh: the mesh was never created or is already destroyed");
}

TextureHandle RecordingBackend::CreateTexture(const Image& image, const TextureOptions&) {
  if (!CheckImage(image)) return {};
  return {_textures.Add({image.width, image.height})};
}

void RecordingBackend::UpdateTexture(TextureHandle texture, const Image& image) {
  ivec2* size = _textures.Find(texture.id);
  assert(size && "UpdateTexture: the texture was never created or is already destroyed");
  // A refused image leaves the recorded size as it was.
  if (size && CheckImage(image)) *size = {image.width, image.height};
}

void RecordingBackend::DestroyTexture(TextureHandle texture) {
  if (!texture) return;
  [[maybe_unused]] bool found = _textures.Take(texture.id).has_value();
  assert(found && "DestroyTexture: the texture was never created or is already destroyed");
}

ivec2 RecordingBackend::TextureSize(TextureHandle texture) const {
  const ivec2* size = _textures.Find(texture.id);
  return size ? *size : ivec2(0);
}

size_t RecordingBackend::SubmeshTriangles(const DrawItem& item) {
  const RecordedMesh* mesh = _meshes.Find(item.mesh.id);
  if (!mesh) {
    ReportUnknownMesh(item.mesh, _reportedUnknownMesh);
    return 0;
  }
  assert(item.submesh < mesh->submeshes.size() && "DrawItem.submesh is past the mesh's submeshes");
  // Where asserts are compiled out, a submesh past the end counts as no triangles.
  if (item.submesh >= mesh->submeshes.size()) return 0;
  return mesh->submeshes[item.submesh].indexCount / 3;
}

void RecordingBackend::Render(const FrameDesc& frame) {
  FrameStats stats;
  stats.cameras = static_cast<int>(frame.cameras.size());
  for (const CameraPass& camera : frame.cameras) {
    // Items are counted even when their mesh is unknown; only their triangles are then missing.
    stats.drawItems += static_cast<int>(camera.items.size());
    for (const DrawItem& item : camera.items) {
      if (item.material.blend != BlendMode::Opaque) ++stats.transparentItems;
      stats.triangles += SubmeshTriangles(item);
    }
  }
  stats.uiBatches = static_cast<int>(frame.ui.size());
  // One item with 36 indices and one UI batch with 6 give 12 + 2 = 14 triangles.
  for (const UiBatch& batch : frame.ui) stats.triangles += batch.indices.size() / 3;
  _lastFrame = stats;
  ++_framesRendered;
}

}  // namespace vindra
