// Icons and the drawing helpers they are made of: coverage, colour and anti-aliased edges.
#include <gtest/gtest.h>

#include <functional>

#include "engine/procedural/Icons.h"
#include "engine/procedural/ImageDraw.h"

namespace vindra {
namespace {

// Judges drawings by their alpha. Coverage adds up every fourth byte from index 3, scaled to 0..1,
// and divides by the pixel count, so a half-covered edge pixel counts as half. Icon tests hold
// that share between two limits, while drawing tests multiply it by 64 × 64 to get an area in
// pixels and compare it with the formula for the shape. Single pixels are read where an exact
// colour or a clear border matters.
float Coverage(const Image& image) {
  double sum = 0;
  for (size_t i = 3; i < image.pixels.size(); i += 4) sum += image.pixels[i] / 255.0;
  return static_cast<float>(sum / (static_cast<double>(image.width) * image.height));
}

TEST(IconTest, EveryIconCoversASensibleShareAndKeepsItsMargin) {
  for (IconKind kind : kAllIconKinds) {
    const Image icon = MakeIcon(kind, 96);
    ASSERT_EQ(icon.width, 96);
    const float coverage = Coverage(icon);
    EXPECT_GT(coverage, 0.08f) << static_cast<int>(kind);
    EXPECT_LT(coverage, 0.6f) << static_cast<int>(kind);
    for (int i = 0; i < 96; ++i) {  // nothing touches the border
      EXPECT_EQ(icon.GetPixel(i, 0).a, 0.0f) << static_cast<int>(kind);
      EXPECT_EQ(icon.GetPixel(0, i).a, 0.0f) << static_cast<int>(kind);
      EXPECT_EQ(icon.GetPixel(i, 95).a, 0.0f) << static_cast<int>(kind);
      EXPECT_EQ(icon.GetPixel(95, i).a, 0.0f) << static_cast<int>(kind);
    }
  }
}

TEST(IconTest, IconsAreDistinctAndTakeTheirColour) {
  const Color teal = Hex(0x3fb5a5);
  // Starting b one past a compares each pair once and never an icon with itself.
  for (size_t a = 0; a < kAllIconKinds.size(); ++a)
    for (size_t b = a + 1; b < kAllIconKinds.size(); ++b)
      EXPECT_NE(MakeIcon(kAllIconKinds[a], 48).pixels, MakeIcon(kAllIconKinds[b], 48).pixels) << a << " " << b;
  const Image heart = MakeIcon(IconKind::Heart, 64, teal);
  const Color centre = heart.GetPixel(32, 32);
  // Channels are stored in bytes, so the colour needs some slack: three channels each off by one
  // step of 1/255 differ by about 0.007, still under 0.01.
  EXPECT_LT(glm::length(vec3(centre) - vec3(teal)), 0.01f);
  EXPECT_EQ(centre.a, 1.0f);
  // Even the clear background carries the colour, so filtering never darkens the edge.
  EXPECT_LT(glm::length(vec3(heart.GetPixel(0, 0)) - vec3(teal)), 0.01f);
}

TEST(DrawTest, CircleAreaMatchesWithSoftEdges) {
  Image image(64, 64, Colors::clear);
  FillCircle(image, {32, 32}, 20, {});
  // The exact area is about 1256.6 pixels and the slack 0.5 % of it, about 6.3 pixels; an edge
  // without partial alpha could easily miss that.
  EXPECT_NEAR(Coverage(image) * 64 * 64, Math::Pi * 400, Math::Pi * 400 * 0.005f);
  int partial = 0;
  for (size_t i = 3; i < image.pixels.size(); i += 4) partial += image.pixels[i] > 10 && image.pixels[i] < 245;
  EXPECT_GT(partial, 40);  // a ring of in-between pixels all round
}

TEST(DrawTest, PolygonRoundedRectAndLinesCoverTheirAreas) {
  struct Case {
    const char* name;
    std::function<void(Image&)> draw;
    float area;
  };
  const std::vector<vec2> square{{10, 10}, {50, 10}, {50, 50}, {10, 50}};
  // The areas show what each shape includes. Rounding the 40 × 40 polygon by 4 grows it outwards:
  // 1600 + 640 for the sides + 50.3 for the corners. The rounded rect instead loses its corners,
  // 800 - 21.5. The line and the open arc gain two half-disc ends, and the full ring has none.
  const std::vector<Case> cases = {
      {"polygon", [&](Image& i) { FillPolygon(i, square, {}); }, 1600},
      {"rounded polygon", [&](Image& i) { FillPolygon(i, square, {}, 4); }, 1600 + 4 * 40 * 4 + Math::Pi * 16},
      {"rounded rect", [](Image& i) { FillRoundedRect(i, {10, 10}, {50, 30}, 5, {}); }, 800 - (4 - Math::Pi) * 25},
      {"line", [](Image& i) { DrawLine(i, {10, 32}, {50, 32}, 6, {}); }, 40 * 6 + Math::Pi * 9},
      {"arc", [](Image& i) { DrawArc(i, {32, 32}, 20, 0, 180, 4, {}); }, Math::Pi * 20 * 4 + Math::Pi * 4},
      {"full ring", [](Image& i) { DrawArc(i, {32, 32}, 20, 0, 360, 4, {}); }, 2 * Math::Pi * 20 * 4},
  };
  for (const Case& c : cases) {
    Image image(64, 64, Colors::clear);
    c.draw(image);
    EXPECT_NEAR(Coverage(image) * 64 * 64, c.area, c.area * 0.01f) << c.name;
  }
}

TEST(DrawTest, EraseCutsAndOverBlendsTranslucentColour) {
  Image image(32, 32, Colors::clear);
  FillRoundedRect(image, {0, 0}, {32, 32}, 0, {Hex(0x000000)});
  FillCircle(image, {16, 16}, 6, {Colors::white, PaintMode::Erase});
  // The erased centre must be fully clear, while (2, 2), almost 20 pixels away, stays opaque.
  EXPECT_EQ(image.GetPixel(16, 16).a, 0.0f);
  EXPECT_EQ(image.GetPixel(2, 2).a, 1.0f);
  FillCircle(image, {4, 4}, 3, {Color(1, 1, 1, 0.5f)});
  // Half-transparent white over opaque black gives 0.5 × 1 + 0.5 × 0 = 0.5, and the alpha stays 1.
  EXPECT_NEAR(image.GetPixel(4, 4).r, 0.5f, 0.01f);
  EXPECT_EQ(image.GetPixel(4, 4).a, 1.0f);
}

}  // namespace
}  // namespace vindra
