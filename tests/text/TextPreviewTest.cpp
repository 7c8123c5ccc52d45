// Writes the baked atlas and a few laid-out paragraphs to /tmp/proc-preview/ for a person to look
// at. Disabled: run by hand with --gtest_also_run_disabled_tests.
#include <gtest/gtest.h>

#include <filesystem>

#include "TestFont.h"
#include "engine/text/TextLayout.h"

namespace vindra {
namespace {

// Bilinear coverage of the atlas at uv.
float Coverage(const Image& atlas, vec2 uv) {
  // Texel centres lie at half positions, hence the half subtracted: in an atlas 4 wide, u = 0.375
  // gives 1.5 - 0.5 = 1, which is texel 1 with no blending.
  const vec2 p = uv * vec2(atlas.width, atlas.height) - 0.5f;
  const glm::ivec2 i(glm::floor(p));
  const vec2 f = p - vec2(i);
  // Clamping is needed at the borders, where a neighbour falls outside: u = 0 gives -0.5, so the
  // left sample would be column -1. Coverage is read from the alpha channel.
  const auto at = [&](int x, int y) {
    x = std::clamp(x, 0, atlas.width - 1);
    y = std::clamp(y, 0, atlas.height - 1);
    return atlas.At(x, y)[3] / 255.0f;
  };
  const float bottom = glm::mix(at(i.x, i.y), at(i.x + 1, i.y), f.x);
  return glm::mix(bottom, glm::mix(at(i.x, i.y + 1), at(i.x + 1, i.y + 1), f.x), f.y);
}

// Visits each pixel a quad touches and blends the ink over what is there, by atlas coverage times
// the ink's alpha. Later quads blend over earlier ones.
void DrawLayout(Image& target, const FontAtlas& font, const TextLayout& layout, const Color& ink) {
  for (const GlyphQuad& q : layout.quads)
    for (int y = static_cast<int>(q.min.y); y < static_cast<int>(std::ceil(q.max.y)); ++y)
      for (int x = static_cast<int>(q.min.x); x < static_cast<int>(std::ceil(q.max.x)); ++x) {
        if (x < 0 || y < 0 || x >= target.width || y >= target.height) continue;
        // The pixel's centre as a fraction of the quad. Edge pixels are only partly covered, so it
        // can fall slightly outside 0 to 1: a quad starting at 10.7 includes pixel 10, whose
        // centre is 10.5.
        const vec2 t = (vec2(x + 0.5f, y + 0.5f) - q.min) / (q.max - q.min);
        const float a = Coverage(font.GetImage(), glm::mix(q.uvMin, q.uvMax, t)) * ink.a;
        const Color under = target.GetPixel(x, y);
        target.SetPixel(x, y, Color(glm::mix(vec3(under), vec3(ink), a), 1.0f));
      }
}

// Draws a one-pixel outline with both ends included, so a box 640 wide at x = 40 has its sides in
// columns 40 and 680. It does no clipping of its own; the boxes below all lie within the page.
void Frame(Image& target, const TextRect& r, const Color& c) {
  for (int x = static_cast<int>(r.min.x); x <= static_cast<int>(r.min.x + r.size.x); ++x) {
    target.SetPixel(x, static_cast<int>(r.min.y), c);
    target.SetPixel(x, static_cast<int>(r.min.y + r.size.y), c);
  }
  for (int y = static_cast<int>(r.min.y); y <= static_cast<int>(r.min.y + r.size.y); ++y) {
    target.SetPixel(static_cast<int>(r.min.x), y, c);
    target.SetPixel(static_cast<int>(r.min.x + r.size.x), y, c);
  }
}

TEST(TextPreview, DISABLED_AtlasAndParagraphs) {
  const FontAtlas& font = test::TestFont();
  // Creates the folder before the first write and accepts one that already exists, so the preview
  // can be run again.
  std::filesystem::create_directories("/tmp/proc-preview");
  Image atlas = font.GetImage();  // coverage shown as black on white
  for (size_t i = 0; i < atlas.pixels.size(); i += 4) {
    // Full coverage of 255 becomes 0, black, and none becomes 255, white. It has to be read before
    // the alpha is overwritten with opaque below.
    const uint8_t paper = 255 - atlas.pixels[i + 3];
    atlas.pixels[i] = atlas.pixels[i + 1] = atlas.pixels[i + 2] = paper;
    atlas.pixels[i + 3] = 255;
  }
  ASSERT_TRUE(WritePng(atlas, "/tmp/proc-preview/font-atlas.png"));

  Image page(720, 900, Hex(0xfdf6ec));
  const Color ink = Hex(0x3d4457), frame = Hex(0xd9c7b0);
  // Mixes dashes, curly quotes, a bullet, accents and signs with plain letters so that glyphs
  // beyond ASCII can be judged by eye.
  const char* paragraph =
      "Pop the bubbles, spin the spinner — and breathe. Every toy is made in code: “no assets”, "
      "just shapes… Tap • hold • swipe. Café crème, 25 °C, 3 × 4.";
  struct Box {
    TextRect rect;
    TextStyle style;
    const char* text;
  };
  TextStyle body;
  body.fontSize = 30;
  TextStyle centred = body;
  centred.align = TextAlign::Center;
  centred.verticalAlign = TextVerticalAlign::Middle;
  TextStyle right = body;
  right.align = TextAlign::Right;
  right.verticalAlign = TextVerticalAlign::Bottom;
  right.overflow = TextOverflow::Truncate;
  TextStyle title;
  title.fontSize = 72;
  title.align = TextAlign::Center;
  TextStyle small = body;
  small.fontSize = 16;
  const std::vector<Box> boxes = {
      {{{40, 760}, {640, 110}}, title, "Vindra Toys"},
      {{{40, 470}, {640, 280}}, body, paragraph},
      {{{40, 250}, {300, 200}}, centred, "Centred\nin the middle\nof its box"},
      {{{380, 250}, {300, 110}}, right, "Right, bottom, truncated: this will not all fit in here"},
      {{{40, 40}, {640, 190}}, small, paragraph},
  };
  for (const Box& b : boxes) {
    // The frame goes first, so text that reaches the border blends over it instead of being hidden
    // by it.
    Frame(page, b.rect, frame);
    DrawLayout(page, font, LayoutText(font, b.text, b.style, b.rect), ink);
  }
  ASSERT_TRUE(WritePng(page, "/tmp/proc-preview/text.png"));
}

}  // namespace
}  // namespace vindra
