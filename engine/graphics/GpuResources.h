// GPU copies of mesh and texture assets: uploaded on first use, re-uploaded when the asset
// changed, freed when the asset is gone.
#pragma once

#include <memory>
#include <unordered_map>

#include "engine/graphics/Mesh.h"
#include "engine/graphics/Texture.h"
#include "engine/render/RenderBackend.h"

namespace vindra {

class GpuResources {
 public:
  explicit GpuResources(RenderBackend& backend) : _backend(backend) {}
  GpuResources(const GpuResources&) = delete;
  GpuResources& operator=(const GpuResources&) = delete;
  ~GpuResources();

  MeshHandle MeshFor(const std::shared_ptr<Mesh>& mesh);
  TextureHandle TextureFor(const std::shared_ptr<Texture>& texture);
  // Frees the GPU copies of assets nobody holds any more.
  void ReleaseUnused();
  size_t MeshCount() const { return _meshes.size(); }

 private:
  struct MeshEntry {
    std::weak_ptr<Mesh> asset;
    MeshHandle handle;
    uint64_t version = 0;
    uint64_t indexVersion = 0;
    bool dynamic = false;
  };
  struct TextureEntry {
    std::weak_ptr<Texture> asset;
    TextureHandle handle;
    uint64_t version = 0;
  };

  RenderBackend& _backend;
  // Keyed by address only to find an asset's entry; the weak pointer tells a reused address apart.
  std::unordered_map<const Mesh*, MeshEntry> _meshes;
  std::unordered_map<const Texture*, TextureEntry> _textures;
};

}  // namespace vindra
