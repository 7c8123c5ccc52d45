// A cache of the GL state the renderer changes, so that unchanged state costs no GL call.
#pragma once

#include <cstdint>

#include "engine/render/RenderBackend.h"

namespace vindra {

struct ViewportRect {
  ivec2 origin{0};
  ivec2 size{0};
  bool operator==(const ViewportRect&) const = default;
};

class GlState {
 public:
  // Sets every cached piece of state explicitly, since other code may have touched the context.
  void Reset();

  void UseProgram(uint32_t program);
  void BindVertexArray(uint32_t vao);
  void BindTexture(uint32_t texture);  // unit 0
  void SetBlend(BlendMode blend);
  // Opaque draws leave the target's alpha alone, so that it stays what the clear made it.
  void SetAlphaWrite(bool write);
  void SetDepth(bool test, bool write);
  void SetCulling(bool cullBackFaces);
  void SetViewport(const ViewportRect& rect);
  // An empty rect turns scissoring off.
  void SetScissor(const ViewportRect& rect);

 private:
  uint32_t _program = 0;
  uint32_t _vao = 0;
  uint32_t _texture = 0;
  BlendMode _blend = BlendMode::Opaque;
  bool _alphaWrite = true;
  bool _depthTest = false;
  bool _depthWrite = false;
  bool _cull = false;
  ViewportRect _viewport;
  ViewportRect _scissor;
};

}  // namespace vindra
