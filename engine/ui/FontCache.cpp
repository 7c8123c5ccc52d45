// The atlas ladder. Scale tweens pass through many sizes; a ladder keeps them to a few bakes.
#include "engine/ui/FontCache.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>

namespace vindra {

namespace {
// Maps a requested pixel size to one of a few baked sizes and keeps one atlas and texture per face
// and size. The sizes must stay ascending, because FontFor finds its rung by binary search.
constexpr std::array<int, 19> kLadder{12, 14, 16, 18, 20, 24, 28, 32, 36, 40, 44, 48, 56, 64, 72, 80, 96, 112, 128};
}  // namespace

const BakedFont& FontFor(FontFace face, float pixelSize) {
  static std::map<std::pair<FontFace, int>, BakedFont> cache;
  // The 0.01 absorbs rounding noise: 24.005 still takes 24, while 24.5 rounds up to 25 and takes
  // 28.
  const auto rung = std::lower_bound(kLadder.begin(), kLadder.end(), static_cast<int>(std::ceil(pixelSize - 0.01f)));
  const int size = rung == kLadder.end() ? kLadder.back() : *rung;
  auto it = cache.find({face, size});
  if (it == cache.end()) {
    FontAtlas atlas = FontAtlas::Load({FontPath(face), static_cast<float>(size)});
    const std::string name = std::string(face == FontFace::Bold ? "font_bold_" : "font_") + std::to_string(size);
    auto texture = Texture::Make(atlas.GetImage(), name, {true, false, false});
    // Map nodes do not move, so references returned earlier survive later insertions.
    it = cache.emplace(std::pair{face, size}, BakedFont{std::move(atlas), std::move(texture)}).first;
  }
  return it->second;
}

}  // namespace vindra
