// Text layout: measuring, line breaking, alignment, spacing and the overflow rules.
#include <gtest/gtest.h>

#include "TestFont.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

namespace vindra {
namespace {

using test::TestFont;

// Lays short strings out against the shared atlas and checks the quads, line count and size that
// come back. Expected positions are not written down as bare pixels: they come from the atlas's
// own metrics scaled by kSize / PixelSize(), or from MeasureText, so they follow the font rather
// than one bake of it. The helpers reduce a layout to the letters of one line or to its lowest
// corner, and most tests compare two layouts that differ in one setting. Y grows upward, so later
// lines have smaller y.
constexpr float kSize = 32.0f;

// Alignment, spacing and overflow stay at the TextStyle defaults, which the alignment tests use as
// their left and top baseline.
TextStyle Style(bool wrap = true) {
  TextStyle s;
  s.fontSize = kSize;
  s.wordWrap = wrap;
  return s;
}

// Distance between baselines at line spacing 1. The atlas metrics are in pixels at its baked size,
// hence the rescale: a sum of 75 at pixel size 64 becomes 75 * 32 / 64 = 37.5.
float LineHeight() {
  const FontAtlas& f = TestFont();
  return (f.Ascent() - f.Descent() + f.LineGap()) * kSize / f.PixelSize();
}

// Collects the letters in quad order. Spaces have no quad, so they are missing from the result,
// and a line that is empty or was dropped gives an empty string.
std::u32string LineText(const TextLayout& layout, int line) {
  std::u32string s;
  for (const GlyphQuad& q : layout.quads)
    if (q.line == line) s += q.codepoint;
  return s;
}

// The minimum is taken per axis, so x and y may come from different glyphs. A layout without quads
// gives back the 1e9 start value.
vec2 QuadsMin(const TextLayout& layout) {
  vec2 lo(1e9f);
  for (const GlyphQuad& q : layout.quads) lo = glm::min(lo, q.min);
  return lo;
}

// Empty text counts as no line at all, whereas a newline does open an empty one, as the trailing
// '\n' in the next-but-one test shows.
TEST(TextLayoutTest, EmptyTextHasNoLinesAndNoSize) {
  const TextLayout layout = LayoutText(TestFont(), "", Style(), {{0, 0}, {300, 100}});
  EXPECT_TRUE(layout.quads.empty());
  EXPECT_EQ(layout.lineCount, 0);
  EXPECT_EQ(layout.size, vec2(0));
  EXPECT_EQ(MeasureText(TestFont(), "", kSize), vec2(0));
}

TEST(TextLayoutTest, MeasuredWidthGrowsWithTheTextAndTheSize) {
  float last = 0;
  // Each string adds to the one before it, including a space and a non-ASCII ellipsis, so every
  // addition must have a positive advance.
  for (const char* text : {"a", "ab", "ab c", "ab cd", "ab cde…"}) {
    const float width = MeasureText(TestFont(), text, kSize).x;
    EXPECT_GT(width, last) << text;
    last = width;
  }
  EXPECT_NEAR(MeasureText(TestFont(), "Hello", 2 * kSize).x, 2 * MeasureText(TestFont(), "Hello", kSize).x, 1e-3f);
}

TEST(TextLayoutTest, NewlinesStartLinesAndCarriageReturnsVanish) {
  const FontAtlas& f = TestFont();
  const float oneLine = MeasureText(f, "Ab", kSize).y;
  EXPECT_NEAR(MeasureText(f, "Ab\nCd", kSize).y, oneLine + LineHeight(), 1e-3f);
  // Compared exactly, because a carriage return must add nothing to either axis.
  EXPECT_EQ(MeasureText(f, "Ab\r\nCd", kSize), MeasureText(f, "Ab\nCd", kSize));
  const TextLayout layout = LayoutText(f, "Ab\n\nCd\n", Style(), {{0, 0}, {500, 500}});
  EXPECT_EQ(layout.lineCount, 4);  // the empty line in the middle and the one after the last '\n'
  EXPECT_EQ(LineText(layout, 0), U"Ab");
  EXPECT_EQ(LineText(layout, 1), U"");
  EXPECT_EQ(LineText(layout, 2), U"Cd");
}

TEST(TextLayoutTest, WrapsAtSpacesAndDropsTheSpacesItBrokeAt) {
  const FontAtlas& f = TestFont();
  const float width = MeasureText(f, "pop the bubbles", kSize).x;
  // One unit narrower than the single-spaced text, so the last word cannot stay on the first line.
  const TextRect rect{{10, 0}, {width - 1, 400}};
  const TextLayout wrapped = LayoutText(f, "pop the   bubbles", Style(), rect);
  ASSERT_EQ(wrapped.lineCount, 2);
  // The six letters of this line are quads 0 to 5, which makes quads[6] below the 'b' that opens
  // the second line.
  EXPECT_EQ(LineText(wrapped, 0), U"popthe");
  EXPECT_EQ(LineText(wrapped, 1), U"bubbles");
  // The second line starts at the left edge: the spaces it broke at are gone.
  EXPECT_NEAR(wrapped.quads[6].min.x - f.FindGlyph(U'b')->offset.x * kSize / f.PixelSize(), 10.0f, 1e-3f);
  EXPECT_LE(wrapped.size.x, rect.size.x);

  const TextLayout unwrapped = LayoutText(f, "pop the bubbles", Style(false), rect);
  // With wrapping off the box width is no limit: the text is one unit too wide and still stays on
  // one line at its full width.
  EXPECT_EQ(unwrapped.lineCount, 1);
  EXPECT_NEAR(unwrapped.size.x, width, 1e-3f);
}

TEST(TextLayoutTest, OneLongWordBreaksWhereItOverflows) {
  const FontAtlas& f = TestFont();
  // Room for three letters and one unit of slack, so rounding cannot push the third one out. Eight
  // letters then split 3, 3, 2.
  const float width = MeasureText(f, "mmm", kSize).x + 1;
  const TextLayout layout = LayoutText(f, "mmmmmmmm", Style(), {{0, 0}, {width, 500}});
  EXPECT_EQ(layout.lineCount, 3);
  EXPECT_EQ(LineText(layout, 0), U"mmm");
  EXPECT_EQ(LineText(layout, 2), U"mm");
  // Even a box narrower than one letter keeps one letter per line rather than looping.
  EXPECT_EQ(LayoutText(f, "abc", Style(), {{0, 0}, {1, 500}}).lineCount, 3);
}

TEST(TextLayoutTest, HorizontalAlignmentOffsetsEachLineByItsSpareWidth) {
  const FontAtlas& f = TestFont();
  const TextRect rect{{0, 0}, {400, 100}};
  // Only differences from the left-aligned position are checked, so the gap between the pen and
  // the ink of the 'S' cancels out.
  const float spare = rect.size.x - MeasureText(f, "Spin", kSize).x;
  TextStyle style = Style();
  const float left = QuadsMin(LayoutText(f, "Spin", style, rect)).x;
  style.align = TextAlign::Center;
  EXPECT_NEAR(QuadsMin(LayoutText(f, "Spin", style, rect)).x - left, spare / 2, 1e-3f);
  style.align = TextAlign::Right;
  EXPECT_NEAR(QuadsMin(LayoutText(f, "Spin", style, rect)).x - left, spare, 1e-3f);
}

TEST(TextLayoutTest, VerticalAlignmentPlacesTheBlockTopMiddleOrBottom) {
  const FontAtlas& f = TestFont();
  const TextRect rect{{0, 50}, {400, 300}};
  TextStyle style = Style();
  const TextLayout top = LayoutText(f, "Two\nlines", style, rect);
  const float spare = rect.size.y - top.size.y;
  // The first baseline sits one ascent below the top edge.
  const float scale = kSize / f.PixelSize();
  // The box spans y 50 to 350, so 350 is its top edge. Taking the glyph's own offset off the quad
  // leaves the baseline.
  EXPECT_NEAR(top.quads[0].min.y - f.FindGlyph(U'T')->offset.y * scale, 350 - f.Ascent() * scale, 1e-3f);
  style.verticalAlign = TextVerticalAlign::Middle;
  // Moving the block down lowers y, so the shift is the top layout's minimum less the new one.
  EXPECT_NEAR(QuadsMin(top).y - QuadsMin(LayoutText(f, "Two\nlines", style, rect)).y, spare / 2, 1e-3f);
  style.verticalAlign = TextVerticalAlign::Bottom;
  EXPECT_NEAR(QuadsMin(top).y - QuadsMin(LayoutText(f, "Two\nlines", style, rect)).y, spare, 1e-3f);
}

TEST(TextLayoutTest, LineSpacingScalesTheGapBetweenBaselines) {
  TextStyle style = Style();
  const TextLayout single = LayoutText(TestFont(), "A\nA", style, {{0, 0}, {300, 300}});
  style.lineSpacing = 2.0f;
  const TextLayout twice = LayoutText(TestFont(), "A\nA", style, {{0, 0}, {300, 300}});
  // Both quads are the same letter, one per line, so the difference of their lower edges is
  // exactly the baseline distance.
  const float gap1 = single.quads[0].min.y - single.quads[1].min.y;
  const float gap2 = twice.quads[0].min.y - twice.quads[1].min.y;
  EXPECT_NEAR(gap1, LineHeight(), 1e-3f);
  EXPECT_NEAR(gap2, 2 * gap1, 1e-3f);
}

TEST(TextLayoutTest, TruncateDropsLinesBelowTheBoxAndGlyphsPastItsSides) {
  const FontAtlas& f = TestFont();
  TextStyle style = Style();
  style.overflow = TextOverflow::Truncate;
  // The half unit keeps rounding from costing the second line its place.
  const float twoLines = MeasureText(f, "a\nb", kSize).y + 0.5f;
  const TextLayout cut = LayoutText(f, "one\ntwo\nthree", style, {{0, 0}, {300, twoLines}});
  EXPECT_TRUE(cut.truncated);
  // The count still includes the line that was cut; only its quads are gone.
  EXPECT_EQ(cut.lineCount, 3);
  EXPECT_EQ(LineText(cut, 1), U"two");
  EXPECT_EQ(LineText(cut, 2), U"");

  // Without wrapping, the letters past the right side have no next line to move to, so they are
  // dropped instead.
  style.wordWrap = false;
  const float threeLetters = MeasureText(f, "abc", kSize).x + 0.5f;
  const TextLayout narrow = LayoutText(f, "abcdef", style, {{0, 0}, {threeLetters, 100}});
  EXPECT_EQ(LineText(narrow, 0), U"abc");

  style.overflow = TextOverflow::Overflow;
  const TextLayout spill = LayoutText(f, "one\ntwo\nthree", style, {{0, 0}, {300, twoLines}});
  EXPECT_FALSE(spill.truncated);
  EXPECT_EQ(LineText(spill, 2), U"three");
}

TEST(TextLayoutTest, KerningAndReplacementShowInThePlacedQuads) {
  const FontAtlas& f = TestFont();
  const TextLayout av = LayoutText(f, "AV", Style(false), {{0, 0}, {300, 100}});
  const TextLayout ax = LayoutText(f, "AX", Style(false), {{0, 0}, {300, 100}});
  const float scale = kSize / f.PixelSize();
  // Taking the glyph's offset off its quad gives the pen position. Both pens follow the same 'A',
  // so any difference between them is kerning.
  const float vPen = av.quads[1].min.x - f.FindGlyph(U'V')->offset.x * scale;
  const float xPen = ax.quads[1].min.x - f.FindGlyph(U'X')->offset.x * scale;
  EXPECT_LT(vPen, xPen - 0.5f);

  // Two routes to the same box: a byte that is not valid UTF-8, and a well-formed character that
  // is drawn with the replacement glyph. Each takes one quad rather than vanishing.
  const TextLayout unknown = LayoutText(f, "a\xFF" "中", Style(false), {{0, 0}, {300, 100}});
  ASSERT_EQ(unknown.quads.size(), 3u);
  const FontGlyph& box = *f.FindGlyph(kReplacementCharacter);
  EXPECT_EQ(unknown.quads[1].uvMin, box.uvMin);
  EXPECT_EQ(unknown.quads[2].uvMin, box.uvMin);
}

}  // namespace
}  // namespace vindra
