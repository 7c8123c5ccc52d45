// Lays text out in a rectangle: line breaking, alignment, overflow, and positioned glyph quads.
#pragma once

#include <string_view>
#include <vector>

#include "engine/text/FontAtlas.h"

namespace vindra {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };
enum class TextOverflow {
  Overflow,  // lines and glyphs may reach outside the rectangle
  Truncate,  // lines that do not fit the height, and glyphs past the sides, are dropped
};

struct TextStyle {
  float fontSize = 32.0f;  // em size in pixels
  TextAlign align = TextAlign::Left;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
  bool wordWrap = true;      // break lines at spaces (inside long words if need be) to fit the width
  float lineSpacing = 1.0f;  // multiple of the font's line height
  TextOverflow overflow = TextOverflow::Overflow;
};

// Pixels, y up.
struct TextRect {
  vec2 min{0};
  vec2 size{0};
};

struct GlyphQuad {
  vec2 min{0};  // pixels, y up
  vec2 max{0};
  vec2 uvMin{0};
  vec2 uvMax{0};
  char32_t codepoint = 0;
  int line = 0;
};

struct TextLayout {
  std::vector<GlyphQuad> quads;  // blank glyphs (spaces) have none
  // Widest line by the height from the first line's ascent to the last line's descent, over all
  // lines as broken (before truncation), so a caller can size a box to its text.
  vec2 size{0};
  int lineCount = 0;       // before truncation
  bool truncated = false;  // the truncate rule dropped something
};

// '\n' starts a new line and '\r' is ignored. Code points missing from the atlas show its
// U+FFFD glyph. A width of zero or less disables wrapping.
TextLayout LayoutText(const FontAtlas& font, std::string_view text, const TextStyle& style, const TextRect& rect);

// Size of the text on one line per '\n', without wrapping.
vec2 MeasureText(const FontAtlas& font, std::string_view text, float fontSize);

}  // namespace vindra
