// Draws a frame's UI batches after its cameras: pixels from the bottom left, alpha-blended, no depth.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/GlProgram.h"
#include "engine/render/GlState.h"
#include "engine/render/GlTexture.h"

namespace vindra {

// The untinted mesh programs a UI pass draws with (widget colours are in the vertices); they read
// UI vertices through the pass's vertex array.
struct UiPrograms {
  GlProgram& plainImage;  // Unlit, no texture read
  GlProgram& image;       // Unlit
  GlProgram& text;        // Text
};

class GlUiPass {
 public:
  // Both need a current context.
  void Create();
  void Destroy();

  // All batches go up in one buffer upload, then draw one call each.
  void Draw(const std::vector<UiBatch>& batches, ivec2 frameSize, GlState& state, const UiPrograms& programs,
            const TextureResolver& textures);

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
