// An OpenGL context on EGL's surfaceless platform with a pbuffer target: no display needed.
#pragma once

#include <memory>

#include "engine/render/GraphicsContext.h"

namespace vindra {

// ES 3.0 is what phones and browsers give; desktop 3.3 core is what the window asks for first.
enum class OffscreenApi { Gles30, DesktopCore33 };

class OffscreenContext final : public GraphicsContext {
 public:
  // Null, with one logged line saying what failed, when EGL cannot give such a context.
  // The new context is current on the calling thread.
  static std::unique_ptr<OffscreenContext> Create(ivec2 size = {720, 1280}, OffscreenApi api = OffscreenApi::Gles30);
  ~OffscreenContext() override;
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;

  bool MakeCurrent() override;
  ivec2 TargetSize() const override { return _size; }
  void Present() override;
  std::string Name() const override;

  // Replaces the pbuffer (its pixels are lost) and makes the context current on it.
  bool Resize(ivec2 size);

 private:
  OffscreenContext() = default;
  bool Initialize(ivec2 size, OffscreenApi api);
  bool CreateSurface(ivec2 size);

  // EGL's handle types are pointers; kept untyped so that this header needs no EGL header.
  void* _display = nullptr;
  void* _config = nullptr;
  void* _context = nullptr;
  void* _surface = nullptr;
  ivec2 _size{0};
  OffscreenApi _api = OffscreenApi::Gles30;
};

}  // namespace vindra
