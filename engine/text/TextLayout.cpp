// Text layout: decode, break into lines in baked font pixels, then place and scale the quads.
#include "engine/text/TextLayout.h"

#include "engine/text/Utf8.h"

namespace vindra {

namespace {

// Turns UTF-8 text into positioned glyph quads. The text becomes one Run per kept code point,
// LineBreaker groups the runs into Lines measured in baked font pixels, and LayoutText scales them
// to output pixels, aligns them and drops what truncation forbids. MeasureText shares the same
// breaking and sizing without a wrap width. Breaking and placing must add up advances and kerning
// alike, or the measured widths would not match the drawn lines.
constexpr float kFitSlack = 0.01f;  // pixels of rounding forgiven by the fit tests

struct Run {
  char32_t codepoint;
  const FontGlyph* glyph;  // null for '\n' and in an empty atlas
};

struct Line {
  size_t begin = 0, end = 0;  // runs drawn, without the spaces a wrap broke at
  float width = 0;            // baked pixels, trailing spaces excluded
};

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t'; }

// The runs point at glyphs inside `font`, so they must not outlive it.
std::vector<Run> ToRuns(const FontAtlas& font, std::string_view text) {
  std::vector<Run> runs;
  for (char32_t c : DecodeUtf8(text)) {
    if (c == U'\r') continue;
    // Done before the glyph lookup, so a tab is exactly as wide as a space.
    if (c == U'\t') c = U' ';
    runs.push_back({c, c == U'\n' ? nullptr : font.FindGlyph(c)});
  }
  return runs;
}

class LineBreaker {
 public:
  LineBreaker(const FontAtlas& font, const std::vector<Run>& runs, float maxWidth)
      : _font(font), _runs(runs), _maxWidth(maxWidth) {}

  // The end of the text closes a paragraph just as '\n' does, so "a\\n" gives two lines, the
  // second empty, while empty text gives none. The lines are moved out, so a breaker serves for
  // one call.
  std::vector<Line> Break() {
    if (_runs.empty()) return {};
    size_t start = 0;
    for (size_t i = 0; i <= _runs.size(); ++i)
      if (i == _runs.size() || _runs[i].codepoint == U'\n') {
        BreakParagraph(start, i);
        start = i + 1;
      }
    return std::move(_lines);
  }

 private:
  float Kern(const Run* before, const Run& run) const {
    return before && before->glyph && run.glyph ? _font.Kerning(*before->glyph, *run.glyph) : 0.0f;
  }

  void BreakParagraph(size_t begin, size_t end) {
    if (begin == end) _lines.push_back({begin, end, 0});
    size_t start = begin;
    while (start < end) {
      // `pen` counts every run, `content` stops at the last non-space. Their difference is the
      // trailing space left out of a line's width.
      float pen = 0, content = 0, contentAtBreak = 0;
      size_t breakAt = 0;  // first space of the last space run, 0 for none
      size_t i = start;
      for (; i < end; ++i) {
        const Run& run = _runs[i];
        // The first run of a line gets no kerning, as its neighbour is on the line above.
        const float next = pen + Kern(i > start ? &_runs[i - 1] : nullptr, run) + (run.glyph ? run.glyph->advance : 0);
        if (IsSpace(run.codepoint)) {
          // Spaces that open a line are no break point; breaking there would leave an empty line.
          if (i > start && !IsSpace(_runs[i - 1].codepoint)) {
            breakAt = i;
            contentAtBreak = content;
          }
        } else {
          // Spaces never overflow. `i > start` keeps at least one glyph on each line, so the outer
          // loop always advances even when the width is smaller than a glyph.
          if (_maxWidth > 0 && next > _maxWidth + kFitSlack && i > start) break;
          content = next;
        }
        pen = next;
      }
      if (i == end) {
        _lines.push_back({start, end, content});
        return;
      }
      // With glyphs 10 wide and a limit of 50, "aaa bbb" overflows at the second b (60). The line
      // ends at the space, index 3, with width 30, and the next starts at index 4.
      if (breakAt > start) {
        _lines.push_back({start, breakAt, contentAtBreak});
        start = breakAt;
        while (start < end && IsSpace(_runs[start].codepoint)) ++start;
      } else {  // one word longer than the width: split it where it overflows
        _lines.push_back({start, i, content});
        start = i;
      }
    }
  }

  const FontAtlas& _font;
  const std::vector<Run>& _runs;
  float _maxWidth;
  std::vector<Line> _lines;
};

struct Metrics {
  float scale, ascent, descent, lineHeight;  // output pixels
};

// Size 32 from a 64-pixel bake gives scale 0.5. An empty atlas has pixel size 0 and gets scale 0,
// which avoids the division and makes all metrics zero.
Metrics MetricsFor(const FontAtlas& font, float fontSize, float lineSpacing) {
  const float scale = font.PixelSize() > 0 ? fontSize / font.PixelSize() : 0.0f;
  const float ascent = font.Ascent() * scale, descent = font.Descent() * scale;
  return {scale, ascent, descent, (ascent - descent + font.LineGap() * scale) * lineSpacing};
}

// Empty input must return first, as `lines.size() - 1` is unsigned and would wrap round. With
// ascent 30, descent -8 and line height 40, three lines are 38 + 2 × 40 = 118 high.
vec2 BlockSize(const std::vector<Line>& lines, const Metrics& m) {
  if (lines.empty()) return vec2(0);
  float width = 0;
  for (const Line& line : lines) width = std::max(width, line.width * m.scale);
  return {width, m.ascent - m.descent + (lines.size() - 1) * m.lineHeight};
}

// A centred line wider than the rectangle sticks out equally on both sides: 140 in a width of 100
// starts 20 left of the edge.
float LineStartX(const TextRect& rect, TextAlign align, float width) {
  switch (align) {
    case TextAlign::Left: return rect.min.x;
    case TextAlign::Center: return rect.min.x + (rect.size.x - width) * 0.5f;
    case TextAlign::Right: return rect.min.x + rect.size.x - width;
  }
  return rect.min.x;
}

// Gives the y of the block's top edge, y up. A block 40 high in the middle of a rectangle from 0
// to 100 has its top at 70 and its bottom at 30.
float BlockTop(const TextRect& rect, TextVerticalAlign align, float height) {
  switch (align) {
    case TextVerticalAlign::Top: return rect.min.y + rect.size.y;
    case TextVerticalAlign::Middle: return rect.min.y + (rect.size.y + height) * 0.5f;
    case TextVerticalAlign::Bottom: return rect.min.y + height;
  }
  return rect.min.y + rect.size.y;
}

}  // namespace

TextLayout LayoutText(const FontAtlas& font, std::string_view text, const TextStyle& style, const TextRect& rect) {
  const Metrics m = MetricsFor(font, style.fontSize, style.lineSpacing);
  const std::vector<Run> runs = ToRuns(font, text);
  // The width is divided by the scale because the breaker works in baked pixels; 0 tells it not to
  // wrap.
  const float maxWidth = style.wordWrap && m.scale > 0 ? rect.size.x / m.scale : 0.0f;
  const std::vector<Line> lines = LineBreaker(font, runs, maxWidth).Break();
  const bool truncate = style.overflow == TextOverflow::Truncate;

  TextLayout layout;
  layout.size = BlockSize(lines, m);
  layout.lineCount = static_cast<int>(lines.size());
  const float top = BlockTop(rect, style.verticalAlign, layout.size.y);
  for (size_t k = 0; k < lines.size(); ++k) {
    const Line& line = lines[k];
    const float baseline = top - m.ascent - k * m.lineHeight;
    // A line is kept or dropped as a whole. The loop goes on after a drop, since with middle or
    // bottom alignment the first lines can be the ones that stick out while later ones fit.
    if (truncate && (baseline + m.ascent > rect.min.y + rect.size.y + kFitSlack ||
                     baseline + m.descent < rect.min.y - kFitSlack)) {
      layout.truncated = true;
      continue;
    }
    float pen = LineStartX(rect, style.align, line.width * m.scale);
    for (size_t i = line.begin; i < line.end; ++i) {
      const Run& run = runs[i];
      if (!run.glyph) continue;
      // Repeats the breaker's kerning rule, scaled, so the pen ends at the line's measured width.
      if (i > line.begin && runs[i - 1].glyph) pen += font.Kerning(*runs[i - 1].glyph, *run.glyph) * m.scale;
      const FontGlyph& g = *run.glyph;
      const float advance = g.advance * m.scale;
      const bool outside = pen < rect.min.x - kFitSlack || pen + advance > rect.min.x + rect.size.x + kFitSlack;
      if (truncate && outside) {
        layout.truncated = true;
      } else if (g.size.x > 0) {
        const vec2 min{pen + g.offset.x * m.scale, baseline + g.offset.y * m.scale};
        layout.quads.push_back({min, min + g.size * m.scale, g.uvMin, g.uvMax, run.codepoint, static_cast<int>(k)});
      }
      // Dropped and blank glyphs advance the pen too, so the remaining glyphs keep their places.
      pen += advance;
    }
  }
  return layout;
}

// The wrap width of 0 leaves '\n' as the only line break, and the line spacing is fixed at 1, so a
// style with another spacing gives a different height in LayoutText.
vec2 MeasureText(const FontAtlas& font, std::string_view text, float fontSize) {
  const std::vector<Run> runs = ToRuns(font, text);
  return BlockSize(LineBreaker(font, runs, 0.0f).Break(), MetricsFor(font, fontSize, 1.0f));
}

}  // namespace vindra
