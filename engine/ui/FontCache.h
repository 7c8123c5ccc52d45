// Glyph atlases shared by every Text, baked per face at a ladder of pixel sizes with their textures.
#pragma once

#include <memory>

#include "engine/graphics/Texture.h"
#include "engine/text/FontAtlas.h"

namespace vindra {

struct BakedFont {
  FontAtlas atlas;
  std::shared_ptr<Texture> texture;
};

// The atlas for text drawn `pixelSize` pixels per em: baked at the smallest ladder size that is at
// least that (common UI sizes are on the ladder, so they draw texel for pixel), made on first use.
const BakedFont& FontFor(FontFace face, float pixelSize);

}  // namespace vindra
