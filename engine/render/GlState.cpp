// Cached GL state changes.
#include "engine/render/GlState.h"

#include "engine/render/GlApi.h"

namespace vindra {

namespace {

// Applies render state to GL through a cache: a setter compares the wanted value with the cached
// one, returns if they match, and otherwise stores it and makes the GL call. The cache is right
// only while these states change through the setters; a direct glUseProgram elsewhere would leave
// it stale, and a later UseProgram could then skip a call that is needed. Reset gives the cache
// and GL a common starting point.
void Enable(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

// Destination alpha is kept meaningful (opaque backgrounds stay opaque) for screenshots.
void ApplyBlend(BlendMode blend) {
  Enable(GL_BLEND, blend != BlendMode::Opaque);
  // A destination alpha of 1 stays 1: source alpha 0.25 gives 0.25 + 1 × 0.75. The additive
  // factors GL_ZERO and GL_ONE keep the destination alpha whatever the source holds.
  if (blend == BlendMode::Alpha) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  if (blend == BlendMode::Additive) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
}

void ApplyScissor(const ViewportRect& rect) {
  bool on = rect.size.x > 0 && rect.size.y > 0;
  Enable(GL_SCISSOR_TEST, on);
  if (on) glScissor(rect.origin.x, rect.origin.y, rect.size.x, rect.size.y);
}

}  // namespace

void GlState::Reset() {
  _program = _vao = _texture = 0;
  glUseProgram(0);
  glBindVertexArray(0);
  // BindTexture selects no unit itself, so it relies on unit 0 being the active one.
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, 0);
  _blend = BlendMode::Opaque;
  ApplyBlend(_blend);
  _alphaWrite = true;
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  _depthTest = _depthWrite = true;
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  _cull = true;
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);  // our meshes wind front faces clockwise in a left-handed frame
  // Only the cached rect is cleared; the next rect that is not all zeros differs from it and so
  // reaches glViewport.
  _viewport = {};
  _scissor = {};
  ApplyScissor(_scissor);
}

void GlState::UseProgram(uint32_t program) {
  if (program == _program) return;
  _program = program;
  glUseProgram(program);
}

void GlState::BindVertexArray(uint32_t vao) {
  if (vao == _vao) return;
  _vao = vao;
  glBindVertexArray(vao);
}

void GlState::BindTexture(uint32_t texture) {
  if (texture == _texture) return;
  _texture = texture;
  glBindTexture(GL_TEXTURE_2D, texture);
}

void GlState::SetBlend(BlendMode blend) {
  if (blend == _blend) return;
  _blend = blend;
  ApplyBlend(blend);
}

void GlState::SetAlphaWrite(bool write) {
  if (write == _alphaWrite) return;
  _alphaWrite = write;
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, write ? GL_TRUE : GL_FALSE);
}

// GL writes no depth while its depth test is off, so "write without testing" passes every
// fragment through an enabled test instead.
void GlState::SetDepth(bool test, bool write) {
  if (test == _depthTest && write == _depthWrite) return;
  Enable(GL_DEPTH_TEST, test || write);
  glDepthFunc(test ? GL_LEQUAL : GL_ALWAYS);
  if (write != _depthWrite) glDepthMask(write ? GL_TRUE : GL_FALSE);
  // Stored last, because the depth mask comparison above needs the former value.
  _depthTest = test;
  _depthWrite = write;
}

void GlState::SetCulling(bool cullBackFaces) {
  if (cullBackFaces == _cull) return;
  _cull = cullBackFaces;
  Enable(GL_CULL_FACE, cullBackFaces);
}

void GlState::SetViewport(const ViewportRect& rect) {
  if (rect == _viewport) return;
  _viewport = rect;
  glViewport(rect.origin.x, rect.origin.y, rect.size.x, rect.size.y);
}

void GlState::SetScissor(const ViewportRect& rect) {
  if (rect == _scissor) return;
  _scissor = rect;
  ApplyScissor(rect);
}

}  // namespace vindra
