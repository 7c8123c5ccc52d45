// Draws a frame's UI batches after its cameras: pixels from the bottom left, alpha-blended, no depth.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/GlProgram.h"
#include "engine/render/GlState.h"
#include "engine/render/GlTexture.h"

namespace vindra {

class GlUiPass {
 public:
  // Both need a current context.
  void Create();
  void Destroy();

  // All batches go up in one buffer upload, then draw one call each. `image` and `text` are the
  // Unlit and Text mesh programs, which read UI vertices through this pass's vertex array.
  void Draw(const std::vector<UiBatch>& batches, ivec2 frameSize, GlState& state, GlProgram& image,
            GlProgram& text, const TextureResolver& textures);

 private:
  void Upload(const std::vector<UiBatch>& batches);

  uint32_t _vao = 0;
  uint32_t _vertexBuffer = 0;
  uint32_t _indexBuffer = 0;
  // Kept between frames so that steady frames allocate nothing.
  std::vector<UiVertex> _vertices;
  std::vector<uint32_t> _indices;
  std::vector<uint32_t> _firstIndex;  // per batch
};

}  // namespace vindra
