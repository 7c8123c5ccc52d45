// A glyph atlas baked from a TrueType font: coverage bitmaps at one pixel size, metrics and kerning.
//
// Glyphs are plain coverage (not distance fields), baked at `pixelSize` per em with a clear
// border, so text renders crisply from about a quarter of that size (with mipmaps) to a little
// above it. The atlas covers ASCII, Latin-1, the common typographic punctuation (dashes, curly
// quotes, ellipsis, bullet), a few symbols (arrows, stars, hearts, notes, check mark) and
// U+FFFD, which stands in for every code point the atlas lacks.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>

#include "engine/image/Image.h"

namespace vindra {

enum class FontFace { Regular, Bold };

// The UI font of the build (DejaVu Sans unless configured otherwise), or its bold sibling.
std::string FontPath(FontFace face = FontFace::Regular);

struct FontAtlasDef {
  std::string path = FontPath();
  float pixelSize = 64.0f;  // em size the glyphs are baked at
  int padding = 4;          // clear pixels around each glyph, so filtering and mipmaps do not bleed
};

struct FontGlyph {
  vec2 offset{0};  // bottom-left of the quad from the pen on the baseline, baked pixels, y up
  vec2 size{0};    // quad size in baked pixels; zero for blank glyphs such as the space
  vec2 uvMin{0};   // atlas uv of the quad's bottom-left corner
  vec2 uvMax{0};
  float advance = 0;  // baked pixels
  int fontIndex = 0;  // the font's own glyph number, for kerning
};

class FontAtlas {
 public:
  // An empty atlas: no glyphs, zero metrics, a 1 × 1 transparent image.
  FontAtlas();

  // A missing or unreadable font logs one error and gives an empty atlas.
  static FontAtlas Load(const FontAtlasDef& def = {});
  // The code points Load bakes when the font has them.
  static std::span<const char32_t> Coverage();

  bool Empty() const { return _glyphs.empty(); }
  // Coverage in alpha, RGB white; row 0 at the bottom like every Image.
  const Image& GetImage() const { return _image; }
  float PixelSize() const { return _pixelSize; }
  float Ascent() const { return _ascent; }    // above the baseline, baked pixels
  float Descent() const { return _descent; }  // below the baseline: negative
  float LineGap() const { return _lineGap; }

  // The code point's glyph, else the U+FFFD glyph, else null (empty atlas).
  const FontGlyph* FindGlyph(char32_t codepoint) const;
  bool HasGlyph(char32_t codepoint) const { return _glyphs.count(codepoint) != 0; }
  // Extra advance between a pair of glyphs, baked pixels (usually zero or negative).
  float Kerning(const FontGlyph& left, const FontGlyph& right) const;

 private:
  static uint64_t PairKey(int left, int right) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(left)) << 32) | static_cast<uint32_t>(right);
  }
  friend class FontBaker;

  Image _image;
  float _pixelSize = 0;
  float _ascent = 0;
  float _descent = 0;
  float _lineGap = 0;
  std::unordered_map<char32_t, FontGlyph> _glyphs;
  std::unordered_map<uint64_t, float> _kerning;  // non-zero pairs only
};

}  // namespace vindra
