// The UI pass: streamed widget geometry drawn with the Unlit and Text programs.
#include "engine/render/GlUiPass.h"

#include <cassert>
#include <cstddef>

#include "engine/render/GlApi.h"

namespace vindra {

namespace {

// Draws the frame's widget batches from one shared vertex and index buffer. Create records the
// vertex layout and the index buffer in a vertex array; Draw binds that array, has Upload join all
// batches into the buffers, gives the three programs their screen uniforms, and then issues one
// call per batch that has indices. Batches are drawn in list order, so later widgets blend over
// earlier ones. Upload also notes where each batch's indices start, which Draw reads back by batch
// position.
void UiAttribute(GLuint location, GLint components, size_t offset) {
  glEnableVertexAttribArray(location);
  // The offset counts from the start of the buffer bound to GL_ARRAY_BUFFER at this moment, so the
  // vertex buffer must be bound before this call.
  glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                        reinterpret_cast<const void*>(offset));
}

void ApplyScreenUniforms(GlState& state, GlProgram& program, ivec2 frameSize) {
  state.UseProgram(program.id);
  ApplyCameraUniforms(program, MakeScreenUniforms(frameSize));
  MaterialState plain;
  ApplyDrawUniforms(program, mat4(1.0f), plain);
  program.cameraSerial = 0;  // its camera uniforms are now the screen's
}

GlProgram& ProgramFor(const UiBatch& batch, const UiPrograms& programs) {
  // Text wins over the texture test, so a text batch without a texture still uses the text
  // program.
  if (batch.text) return programs.text;
  return batch.texture ? programs.image : programs.plainImage;
}

}  // namespace

// The mesh programs read a vec3 position, whose missing z GL fills with 0; normals stay off.
void GlUiPass::Create() {
  glGenVertexArrays(1, &_vao);
  glGenBuffers(1, &_vertexBuffer);
  glGenBuffers(1, &_indexBuffer);
  glBindVertexArray(_vao);
  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
  UiAttribute(0, 2, offsetof(UiVertex, position));
  UiAttribute(2, 2, offsetof(UiVertex, uv));
  UiAttribute(3, 4, offsetof(UiVertex, color));
  // The vertex array remembers this binding, so it must be made while _vao is bound;
  // glDrawElements later takes its indices from it.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
  glBindVertexArray(0);
}

void GlUiPass::Destroy() {
  glDeleteVertexArrays(1, &_vao);
  glDeleteBuffers(1, &_vertexBuffer);
  glDeleteBuffers(1, &_indexBuffer);
  _vao = _vertexBuffer = _indexBuffer = 0;
}

// Indices are rebased here because GLES 3.0 has no base-vertex draw.
void GlUiPass::Upload(const std::vector<UiBatch>& batches) {
  _vertices.clear();
  _indices.clear();
  _firstIndex.clear();
  for (const UiBatch& batch : batches) {
    const uint32_t base = static_cast<uint32_t>(_vertices.size());
    // Pushed for empty batches too, so that positions here match those in the batch list.
    _firstIndex.push_back(static_cast<uint32_t>(_indices.size()));
    _vertices.insert(_vertices.end(), batch.vertices.begin(), batch.vertices.end());
    for (uint32_t index : batch.indices) {
      assert(index < batch.vertices.size() && "UiBatch: an index is past the batch's vertices");
      // If the first batch has 4 vertices and 6 indices, the second has base 4 and first index 6,
      // and its index 2 is stored as 6.
      _indices.push_back(base + index);
    }
  }
  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(UiVertex)), _vertices.data(),
               GL_STREAM_DRAW);
  // Writes to the index buffer of the bound vertex array, which is why Draw binds _vao before
  // calling Upload.
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(_indices.size() * sizeof(uint32_t)),
               _indices.data(), GL_STREAM_DRAW);
}

void GlUiPass::Draw(const std::vector<UiBatch>& batches, ivec2 frameSize, GlState& state, const UiPrograms& programs,
                    const TextureResolver& textures) {
  if (batches.empty()) return;
  state.BindVertexArray(_vao);
  Upload(batches);
  for (GlProgram* program : {&programs.plainImage, &programs.image, &programs.text})
    ApplyScreenUniforms(state, *program, frameSize);
  state.SetViewport({{0, 0}, frameSize});
  state.SetBlend(BlendMode::Alpha);
  state.SetAlphaWrite(true);
  state.SetDepth(false, false);
  state.SetCulling(false);
  for (size_t i = 0; i < batches.size(); ++i) {
    const UiBatch& batch = batches[i];
    if (batch.indices.empty()) continue;
    state.SetScissor({batch.clipOrigin, batch.clipSize});
    state.UseProgram(ProgramFor(batch, programs).id);
    state.BindTexture(textures(batch.texture));
    // The last argument is a byte offset into the index buffer: first index 6 gives 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(size_t(_firstIndex[i]) * sizeof(uint32_t)));
  }
  // A scissor left on would also clip later draws and clears to the last batch's rectangle.
  state.SetScissor({});
}

}  // namespace vindra
