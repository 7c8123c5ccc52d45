// An RGBA8 texture in GL with its sampling options.
#pragma once

#include <cstdint>

#include "engine/render/HandleMap.h"
#include "engine/render/RenderBackend.h"

namespace vindra {

struct GlTexture {
  uint32_t id = 0;
  ivec2 size{0};
  TextureOptions options;
};

GlTexture CreateGlTexture(const Image& image, const TextureOptions& options);
// Same size: the pixels are replaced in place; another size reallocates. Mipmaps are rebuilt.
void UpdateGlTexture(GlTexture& texture, const Image& image);
void DestroyGlTexture(GlTexture& texture);

// The GL texture a draw samples: the handle's, or plain white for none or an unknown handle.
struct TextureResolver {
  const HandleMap<GlTexture>* textures = nullptr;
  uint32_t white = 0;

  uint32_t operator()(TextureHandle handle) const {
    const GlTexture* texture = handle ? textures->Find(handle.id) : nullptr;
    return texture ? texture->id : white;
  }
};

}  // namespace vindra
