// Baking the UI font: coverage, the atlas image, metrics, kerning, faces and a missing file.
#include <gtest/gtest.h>

#include "TestFont.h"
#include "engine/core/Log.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

namespace vindra {
namespace {

using test::TestFont;

// Checks a baked font atlas through its public queries: which characters it covers, what the image
// holds in each glyph's box, and how metrics, kerning and text measurement agree. Most tests share
// the font from TestFont, while the bold and missing-file tests load their own. This helper adds
// up a glyph's alpha as fractions of full coverage, so the sum is an area in pixels that can be
// compared with the box size.
float AlphaSumInGlyph(const FontAtlas& font, const FontGlyph& g) {
  const Image& image = font.GetImage();
  float sum = 0;
  for (int y = static_cast<int>(g.uvMin.y * image.height); y < static_cast<int>(g.uvMax.y * image.height); ++y)
    for (int x = static_cast<int>(g.uvMin.x * image.width); x < static_cast<int>(g.uvMax.x * image.width); ++x)
      sum += image.At(x, y)[3] / 255.0f;
  return sum;
}

TEST(FontAtlasTest, CoversLatinAndTypographicPunctuation) {
  const FontAtlas& font = TestFont();
  ASSERT_FALSE(font.Empty());
  std::u32string wanted = U"–—“”‘’…•×°€éÅßñ¿";
  // Stops before 0x7F, a control character; the next loop starts at 0xA0 to pass over the control
  // range from 0x80.
  for (char32_t c = 0x20; c < 0x7F; ++c) wanted += c;
  for (char32_t c = 0xA0; c <= 0xFF; ++c) wanted += c;
  for (char32_t c : wanted) EXPECT_TRUE(font.HasGlyph(c)) << "U+" << std::hex << static_cast<uint32_t>(c);
  EXPECT_TRUE(font.HasGlyph(kReplacementCharacter));
}

TEST(FontAtlasTest, ImageHoldsWhiteCoverageInsideEachGlyphsUvBox) {
  const FontAtlas& font = TestFont();
  const Image& image = font.GetImage();
  // A power of two shares no bit with the number below it: 512 & 511 is 0, while 500 & 499 is 496.
  EXPECT_EQ(image.width & (image.width - 1), 0);  // powers of two, for mipmaps
  EXPECT_EQ(image.height & (image.height - 1), 0);
  EXPECT_EQ(image.GetPixel(image.width / 2, image.height / 2).r, 1.0f);
  for (char32_t c : U"AgQ@é…") {
    // Looping over a string literal also visits its terminating zero, which is no glyph to test.
    if (c == 0) continue;
    const FontGlyph& g = *font.FindGlyph(c);
    // At least a tenth of the box must be inked: a 30 x 40 box needs a sum above 120.
    EXPECT_GT(AlphaSumInGlyph(font, g), g.size.x * g.size.y * 0.1f);
    // Quads keep the bitmap's pixel size: uv extent times atlas size.
    EXPECT_NEAR((g.uvMax.x - g.uvMin.x) * image.width, g.size.x, 1e-3f);
    EXPECT_NEAR((g.uvMax.y - g.uvMin.y) * image.height, g.size.y, 1e-3f);
  }
  const FontGlyph& space = *font.FindGlyph(U' ');
  // A space has no quad to draw but still moves the pen.
  EXPECT_EQ(space.size, vec2(0));
  EXPECT_GT(space.advance, 0.0f);
}

TEST(FontAtlasTest, MetricsScaleWithTheBakedSize) {
  const FontAtlas& font = TestFont();
  EXPECT_EQ(font.PixelSize(), 64.0f);
  EXPECT_GT(font.Ascent(), 0.6f * 64);
  // Descent is signed, negative for below the baseline.
  EXPECT_LT(font.Descent(), 0.0f);
  const FontGlyph& x = *font.FindGlyph(U'x');
  // The tolerance accepts offsets from about -2.01 to 0.01.
  EXPECT_NEAR(x.offset.y, -1.0f, 1.01f);  // sits on the baseline, one border pixel below
}

TEST(FontAtlasTest, MissingCodePointsShowTheReplacementGlyph) {
  const FontAtlas& font = TestFont();
  EXPECT_FALSE(font.HasGlyph(U'中'));
  // Compares pointers, so both lookups must give the very same glyph and not just an equal one.
  EXPECT_EQ(font.FindGlyph(U'中'), font.FindGlyph(kReplacementCharacter));
}

TEST(FontAtlasTest, KerningPullsPairsTogether) {
  const FontAtlas& font = TestFont();
  EXPECT_LT(font.Kerning(*font.FindGlyph(U'A'), *font.FindGlyph(U'V')), 0.0f);
  EXPECT_EQ(font.Kerning(*font.FindGlyph(U'o'), *font.FindGlyph(U'o')), 0.0f);
  const float pair = MeasureText(font, "AV", 40).x;
  // The pair must come out more than a whole pixel narrower than its letters measured apart, which
  // shows that measuring applies the kerning.
  EXPECT_LT(pair, MeasureText(font, "A", 40).x + MeasureText(font, "V", 40).x - 1.0f);
}

TEST(FontAtlasTest, BoldFaceIsItsOwnWiderFont) {
  EXPECT_NE(FontPath(FontFace::Bold), FontPath(FontFace::Regular));
  const FontAtlas bold = FontAtlas::Load({FontPath(FontFace::Bold), 32.0f});
  ASSERT_FALSE(bold.Empty());
  // Halved to match the bold font's size of 32, since advances scale with the baked size.
  const float regularM = TestFont().FindGlyph(U'm')->advance * 0.5f;  // baked at 64
  EXPECT_GT(bold.FindGlyph(U'm')->advance, regularM * 1.05f);
}

TEST(FontAtlasTest, MissingFileLogsOnceAndLaysOutNothing) {
  // The log is shared by the whole process, so earlier lines would spoil the exact counts below.
  GlobalLog().Clear();
  GlobalLog().SetEcho(false);
  const FontAtlas font = FontAtlas::Load({"/nonexistent/NoSuchFont.ttf"});
  GlobalLog().SetEcho(true);
  EXPECT_EQ(GlobalLog().Count("Cannot load font /nonexistent/NoSuchFont.ttf"), 1u);
  EXPECT_EQ(GlobalLog().Size(), 1u);
  EXPECT_TRUE(font.Empty());
  // Even a font that failed to load keeps an image with pixels, while glyph lookups give null and
  // layout yields no quads.
  EXPECT_FALSE(font.GetImage().Empty());
  EXPECT_EQ(font.FindGlyph(U'a'), nullptr);
  const TextLayout layout = LayoutText(font, "Hello\nworld", {}, {{0, 0}, {200, 100}});
  EXPECT_TRUE(layout.quads.empty());
  EXPECT_EQ(layout.size, vec2(0));
}

}  // namespace
}  // namespace vindra
