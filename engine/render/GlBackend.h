// The OpenGL back-end (ES 3.0, or desktop 3.3 core; see GlApi.h): draws FrameDescs into the
// current context's default framebuffer.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/render/DrawOrder.h"
#include "engine/render/GlMesh.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GlState.h"
#include "engine/render/GlTexture.h"
#include "engine/render/GlUiPass.h"
#include "engine/render/HandleMap.h"
#include "engine/render/RenderBackend.h"

namespace vindra {

class GlBackend final : public RenderBackend {
 public:
  // Needs a current GL context (OffscreenContext, SdlWindow) that outlives the back-end.
  // Null, with a logged error, when the context is missing or refuses a shader. On Mesa's
  // software rasterisers it also has glibc keep freed heap memory (a process-wide setting).
  static std::unique_ptr<GlBackend> Create();
  ~GlBackend() override;
  GlBackend(const GlBackend&) = delete;
  GlBackend& operator=(const GlBackend&) = delete;

  MeshHandle CreateMesh(const MeshData& data, bool dynamic) override;
  void UpdateMesh(MeshHandle mesh, const MeshData& data, bool indicesChanged) override;
  void DestroyMesh(MeshHandle mesh) override;

  TextureHandle CreateTexture(const Image& image, const TextureOptions& options) override;
  void UpdateTexture(TextureHandle texture, const Image& image) override;
  void DestroyTexture(TextureHandle texture) override;

  void Render(const FrameDesc& frame) override;
  // Reads the default framebuffer, so call it before presenting (a swap leaves the back buffer undefined).
  bool ReadPixels(Image& out) override;
  std::string Name() const override;

 private:
  GlBackend() = default;
  bool Initialize();
  void DrawCamera(const CameraPass& camera, ivec2 frameSize);
  void Clear(const CameraPass& camera, const ViewportRect& viewport);
  void Draw(const DrawItem& item);
  TextureResolver Textures() const { return {&_textures, _white.id}; }
  // Lit kinds have tinted programs only.
  GlProgram& ProgramFor(ShaderKind kind, ProgramVariant variant) {
    const bool tinted = variant.tinted || !HasUntintedPrograms(kind);
    return _programs[size_t(kind) * 4 + (variant.textured ? 2 : 0) + (tinted ? 1 : 0)];
  }
  void ReportGlError();

  GlslDialect _dialect = GlslDialect::Es300;
  std::array<GlProgram, 16> _programs;  // by ShaderKind, then textured, then tinted
  GlState _state;
  GlUiPass _ui;
  HandleMap<GlMesh> _meshes;
  HandleMap<GlTexture> _textures;
  GlTexture _white;
  DrawOrder _order;
  std::vector<PackedVertex> _scratch;
  CameraUniforms _camera;
  uint64_t _cameraSerial = 0;  // identifies the camera pass being drawn; never 0
  ivec2 _lastFrameSize{0};
  bool _hasContext = false;
  bool _reportedUnknownMesh = false;
  bool _reportedGlError = false;
  uint64_t _framesRendered = 0;  // paces the error checks (kGlErrorCheckFrames)
};

}  // namespace vindra
