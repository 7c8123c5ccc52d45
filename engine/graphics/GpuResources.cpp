// Keeping GPU copies in step with their assets.
#include "engine/graphics/GpuResources.h"

namespace vindra {

// Keeps one back-end handle per mesh or texture, created on first request and updated when the
// asset's version has moved. Entries hold weak pointers, so they don't keep assets alive, and
// ReleaseUnused sweeps out the expired ones. The destructor calls the back-end, which must
// therefore outlive this object.
GpuResources::~GpuResources() {
  for (auto& [key, e] : _meshes) _backend.DestroyMesh(e.handle);
  for (auto& [key, e] : _textures) _backend.DestroyTexture(e.handle);
}

MeshHandle GpuResources::MeshFor(const std::shared_ptr<Mesh>& mesh) {
  if (!mesh) return {};
  MeshEntry& e = _meshes[mesh.get()];
  // The entry belongs to a dead mesh whose address was reused. Versions alone could miss this, as
  // a new mesh starts at 1 again.
  if (e.handle && e.asset.lock() != mesh) {
    _backend.DestroyMesh(e.handle);
    e = {};
  }
  // The dynamic flag is passed only at creation, so a mesh that turns dynamic gets a new buffer
  // instead of an update.
  bool becameDynamic = e.handle && mesh->IsDynamic() && !e.dynamic;
  if (!e.handle || becameDynamic) {
    if (e.handle) _backend.DestroyMesh(e.handle);
    e.asset = mesh;
    e.dynamic = mesh->IsDynamic();
    e.handle = _backend.CreateMesh(mesh->Data(), e.dynamic);
  } else if (e.version != mesh->Version()) {
    _backend.UpdateMesh(e.handle, mesh->Data(), e.indexVersion != mesh->IndexVersion());
  }
  e.version = mesh->Version();
  e.indexVersion = mesh->IndexVersion();
  return e.handle;
}

TextureHandle GpuResources::TextureFor(const std::shared_ptr<Texture>& texture) {
  if (!texture) return {};
  TextureEntry& e = _textures[texture.get()];
  if (e.handle && e.asset.lock() != texture) {
    _backend.DestroyTexture(e.handle);
    e = {};
  }
  if (!e.handle) {
    e.asset = texture;
    e.handle = _backend.CreateTexture(texture->GetImage(), texture->options);
  } else if (e.version != texture->Version()) {
    _backend.UpdateTexture(e.handle, texture->GetImage());
  }
  e.version = texture->Version();
  return e.handle;
}

void GpuResources::ReleaseUnused() {
  for (auto it = _meshes.begin(); it != _meshes.end();) {
    if (it->second.asset.expired()) {
      _backend.DestroyMesh(it->second.handle);
      // erase returns the next entry, so the iterator advances only in the other branch.
      it = _meshes.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = _textures.begin(); it != _textures.end();) {
    if (it->second.asset.expired()) {
      _backend.DestroyTexture(it->second.handle);
      it = _textures.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace vindra
