// A graphics back-end for headless runs: no GL, it hands out handles and records what it was given.
// It refuses the same faulty data as the GL back-end, with the same log lines.
#pragma once

#include <vector>

#include "engine/render/HandleMap.h"
#include "engine/render/RenderBackend.h"

namespace vindra {

// What one rendered frame held.
struct FrameStats {
  int cameras = 0;
  int drawItems = 0;
  int transparentItems = 0;  // items whose blend mode is not Opaque
  int uiBatches = 0;
  size_t triangles = 0;      // of every draw item's submesh plus every UI batch
};

struct RecordedMesh {
  size_t vertexCount = 0;
  size_t indexCount = 0;
  uint32_t requiredVertices = 0;   // largest index + 1
  std::vector<SubMesh> submeshes;  // always at least one
  bool dynamic = false;
};

class RecordingBackend final : public RenderBackend {
 public:
  MeshHandle CreateMesh(const MeshData& data, bool dynamic) override;
  void UpdateMesh(MeshHandle mesh, const MeshData& data, bool indicesChanged) override;
  void DestroyMesh(MeshHandle mesh) override;

  TextureHandle CreateTexture(const Image& image, const TextureOptions& options) override;
  void UpdateTexture(TextureHandle texture, const Image& image) override;
  void DestroyTexture(TextureHandle texture) override;

  void Render(const FrameDesc& frame) override;
  bool ReadPixels(Image&) override { return false; }
  std::string Name() const override { return "Recording"; }

  size_t MeshCount() const { return _meshes.Size(); }
  size_t TextureCount() const { return _textures.Size(); }
  // Null for an unknown or destroyed handle.
  const RecordedMesh* FindMesh(MeshHandle mesh) const { return _meshes.Find(mesh.id); }
  // Zero for an unknown or destroyed handle.
  ivec2 TextureSize(TextureHandle texture) const;

  const FrameStats& LastFrame() const { return _lastFrame; }
  int64_t FramesRendered() const { return _framesRendered; }

 private:
  size_t SubmeshTriangles(const DrawItem& item);

  HandleMap<RecordedMesh> _meshes;
  HandleMap<ivec2> _textures;
  FrameStats _lastFrame;
  int64_t _framesRendered = 0;
  bool _reportedUnknownMesh = false;
};

}  // namespace vindra
