// Procedural textures: sizes, end colours, seeds, tiling and the shapes of the sprites.
#include <gtest/gtest.h>

#include "engine/procedural/ColorBands.h"
#include "engine/procedural/Gradient.h"
#include "engine/procedural/Patterns.h"
#include "engine/procedural/Sprites.h"
#include "engine/procedural/ValueNoise.h"
#include "engine/procedural/WoodGrain.h"

namespace vindra {
namespace {

// These tests generate small textures, read pixels back and measure how far colours lie apart,
// with alpha counting as much as the other channels. The row and column helpers average that
// distance along a line, and ExpectTiles uses them to compare the wrap with the interior; the wood
// grain, noise, pattern and speckle tests all rely on it. Exact comparison is kept for flat
// colours and repeated runs, while blended or sampled values get a tolerance.
float Distance(const Color& a, const Color& b) { return glm::length(a - b); }

// Mean colour difference between two columns (or rows) of an image.
float ColumnDifference(const Image& image, int a, int b) {
  float sum = 0;
  for (int y = 0; y < image.height; ++y) sum += Distance(image.GetPixel(a, y), image.GetPixel(b, y));
  return sum / image.height;
}

float RowDifference(const Image& image, int a, int b) {
  float sum = 0;
  for (int x = 0; x < image.width; ++x) sum += Distance(image.GetPixel(x, a), image.GetPixel(x, b));
  return sum / image.width;
}

// Across the wrap an image that tiles changes no more than between neighbouring interior pixels.
void ExpectTiles(const Image& image, const char* name) {
  // The yardstick is the largest interior step, so a hard-edged checker may jump at the wrap as
  // much as it does at its own cell edges.
  float interiorX = 0, interiorY = 0;
  for (int x = 1; x < image.width; ++x) interiorX = std::max(interiorX, ColumnDifference(image, x - 1, x));
  for (int y = 1; y < image.height; ++y) interiorY = std::max(interiorY, RowDifference(image, y - 1, y));
  // The tiny constant matters when the interior doesn't change at all: vertical stripes have a row
  // step of 0, and 5 % of nothing would leave no room for rounding.
  EXPECT_LE(ColumnDifference(image, image.width - 1, 0), interiorX * 1.05f + 1e-6f) << name;
  EXPECT_LE(RowDifference(image, image.height - 1, 0), interiorY * 1.05f + 1e-6f) << name;
}

// Hex colours fall on 8-bit steps, so an unblended pixel reads back exactly equal, as the colour
// band test needs.
const Color kRose = Hex(0xf08aa8), kMint = Hex(0x9fe3c8), kSky = Hex(0x8ec5f2);

TEST(GradientTest, EvaluatesBetweenStopsInAnyOrder) {
  // The stops are deliberately out of order. Positions before the first or after the last stop
  // hold the end colour, 0.25 lies halfway between the stops at 0 and 0.5, and a gradient without
  // stops is white.
  const Gradient g{{{1, kSky}, {0, kRose}, {0.5f, kMint}}};
  EXPECT_EQ(g.Evaluate(-1), kRose);
  EXPECT_EQ(g.Evaluate(0.5f), kMint);
  EXPECT_EQ(g.Evaluate(2), kSky);
  EXPECT_LT(Distance(g.Evaluate(0.25f), (kRose + kMint) * 0.5f), 1e-6f);
  EXPECT_EQ(Gradient{}.Evaluate(0.3f), Colors::white);
}

TEST(GradientTest, LinearGradientHitsItsEndColoursAtTheImageEdges) {
  struct Case {
    float angle;
    glm::ivec2 start, end;  // pixels holding the first and last colour
  };
  // With y up, 90 degrees runs from the bottom row to the top. The 0.01 tolerance is tight: on the
  // 32 pixel side, half a pixel from the edge is t = 0.016, already about 0.015 away from rose, so
  // the end colours must sit on the edge pixels themselves.
  for (const Case& c : {Case{0, {0, 5}, {63, 5}}, Case{90, {5, 0}, {5, 31}}, Case{180, {63, 5}, {0, 5}},
                        Case{45, {0, 0}, {63, 31}}}) {
    const Image image = MakeLinearGradient({64, 32, {{{0, kRose}, {0.5f, kMint}, {1, kSky}}}, c.angle});
    ASSERT_EQ(image.width, 64);
    ASSERT_EQ(image.height, 32);
    EXPECT_LT(Distance(image.GetPixel(c.start.x, c.start.y), kRose), 0.01f) << c.angle;
    EXPECT_LT(Distance(image.GetPixel(c.end.x, c.end.y), kSky), 0.01f) << c.angle;
  }
}

TEST(GradientTest, RadialGradientRunsFromTheCentreToTheRadius) {
  const Image image = MakeRadialGradient({64, 64, {{{0, kRose}, {1, kSky}}}, {0.5f, 0.5f}, 0.5f});
  // The centre falls between pixels 31 and 32, so this pixel is about 0.7 pixels off it. Over a
  // radius of 32 that is t = 0.022, hence the looser tolerance.
  EXPECT_LT(Distance(image.GetPixel(32, 32), kRose), 0.03f);
  EXPECT_LT(Distance(image.GetPixel(0, 0), kSky), 0.01f);  // beyond the radius the last stop holds
  EXPECT_LT(Distance(image.GetPixel(63, 32), kSky), 0.05f);
}

TEST(WoodGrainTest, LinesRunAlongTheGrainBetweenItsTwoColoursAndTile) {
  const WoodGrainDef def{.width = 64, .height = 128, .seed = 3, .light = kMint, .dark = kRose, .lines = 4, .wander = 0.4f};
  const Image grain = MakeWoodGrainTexture(def);
  ASSERT_EQ(grain.width, 64);
  ASSERT_EQ(grain.height, 128);
  ExpectTiles(grain, "wood grain");
  float nearLight = 1e9f, nearDark = 1e9f, across = 0, along = 0;
  for (int y = 0; y < grain.height; ++y)
    for (int x = 0; x < grain.width; ++x) {
      nearLight = std::min(nearLight, Distance(grain.GetPixel(x, y), kMint));
      nearDark = std::min(nearDark, Distance(grain.GetPixel(x, y), kRose));
    }
  // The grain runs along y, so neighbouring columns differ more than neighbouring rows. Both sums
  // cover the same 31 steps, which makes them comparable despite the image being taller than wide.
  for (int i = 1; i < 32; ++i) {
    across += ColumnDifference(grain, i - 1, i);
    along += RowDifference(grain, i - 1, i);
  }
  EXPECT_LT(nearLight, 0.05f);
  EXPECT_LT(nearDark, 0.05f);
  EXPECT_GT(across, 2 * along) << "the colour changes across the lines, hardly along them";
  EXPECT_NE(MakeWoodGrainTexture({.seed = 4}).pixels, MakeWoodGrainTexture({.seed = 5}).pixels);
}

TEST(NoiseTest, SameSeedSameImageOtherSeedOtherImage) {
  NoiseTextureDef def;
  def.width = def.height = 64;
  const Image a = MakeNoiseTexture(def), b = MakeNoiseTexture(def);
  EXPECT_EQ(a.pixels, b.pixels);
  def.noise.seed = 2;
  EXPECT_NE(MakeNoiseTexture(def).pixels, a.pixels);
}

TEST(NoiseTest, FunctionsRepeatWithTheirPeriodAndStayInRange) {
  const FractalNoiseDef def{9, 5, 0.55f};
  for (int i = 0; i < 200; ++i) {
    // The uneven steps carry p to about (34, 62), through many periods of 4 and 3 and mostly
    // between lattice points.
    const vec2 p{i * 0.173f, i * 0.311f};
    const float v = FractalNoise(p, def, {4, 3});
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    ASSERT_NEAR(v, FractalNoise(p + vec2(4, 0), def, {4, 3}), 1e-5f);
    ASSERT_NEAR(v, FractalNoise(p + vec2(0, 3), def, {4, 3}), 1e-5f);
    // A period of zero means no repeat; the tolerance of 0 demands exactly the same value as the
    // call without a period.
    ASSERT_NEAR(ValueNoise(p, 3), ValueNoise(p, 3, {0, 0}), 0.0f);
  }
}

TEST(NoiseTest, TextureTilesAndMatchesTheNoiseFunction) {
  NoiseTextureDef def;
  def.width = 96;
  def.height = 48;
  def.cells = 6;
  const Image image = MakeNoiseTexture(def);
  ExpectTiles(image, "noise");
  // Pixel centres sample the fractal noise of the same lattice (cells × cells/2 at octave 0).
  for (glm::ivec2 px : {glm::ivec2(0, 0), glm::ivec2(17, 40), glm::ivec2(95, 47)}) {
    // Pixel (17, 40) maps to (17.5 / 96 × 6, 40.5 / 48 × 3) = (1.094, 2.531). The y period is 3
    // because the image is half as high as wide, which keeps the cells square.
    const vec2 p = (vec2(px) + 0.5f) / vec2(96, 48) * vec2(6, 3);
    EXPECT_NEAR(image.GetPixel(px.x, px.y).r, FractalNoise(p, def.noise, {6, 3}), 1.5f / 255);
  }
}

TEST(PatternTest, PatternsHaveTheirSizeAndTile) {
  const Image checker = MakeChecker({64, 32, 8});
  EXPECT_EQ(checker.GetPixel(0, 0), Hex(0xd9dee8));
  EXPECT_EQ(checker.GetPixel(8, 0), Colors::white);
  EXPECT_EQ(checker.GetPixel(8, 8), Hex(0xd9dee8));
  for (const auto& [name, image] : {std::pair{"checker", checker}, std::pair{"stripes", MakeStripes({64, 64, {4, 0}})},
                                    std::pair{"diagonal", MakeStripes({64, 64, {3, 3}})},
                                    std::pair{"dots", MakeDots({60, 60, {5, 6}})}}) {
    EXPECT_EQ(image.pixels.size(), static_cast<size_t>(image.width) * image.height * 4) << name;
    ExpectTiles(image, name);
  }
}

TEST(PatternTest, ColorBandsStackFromTheTopWithTheirWeights) {
  // Weights 1, 2, 1 share 40 rows as 10, 20 and 10. Row 39 is the top, so rose holds 39 to 30,
  // mint 29 to 10 and white the rest.
  const Image bands = MakeColorBands({4, 40, {kRose, kMint, Colors::white}, {1, 2, 1}});
  EXPECT_EQ(bands.GetPixel(2, 39), kRose) << "the first colour is at the top";
  EXPECT_EQ(bands.GetPixel(2, 25), kMint);
  EXPECT_EQ(bands.GetPixel(2, 11), kMint);
  EXPECT_EQ(bands.GetPixel(2, 0), Colors::white);
  int rose = 0, mint = 0;
  for (int y = 0; y < 40; ++y) {
    rose += bands.GetPixel(0, y) == kRose;
    mint += bands.GetPixel(0, y) == kMint;
  }
  EXPECT_EQ(rose, 10);
  EXPECT_EQ(mint, 20);
  // Without weights the bands are equal: 1.5 rows each, so the middle row is half rose and half
  // mint.
  const Image split = MakeColorBands({1, 3, {kRose, kMint}});
  EXPECT_LT(Distance(split.GetPixel(0, 1), (kRose + kMint) * 0.5f), 2.0f / 255) << "an edge inside a row blends it";
  EXPECT_EQ(MakeColorBands({2, 2}).GetPixel(1, 1), Colors::white);
}

TEST(PatternTest, StripesAndDotsGiveTheirColoursTheRightShare) {
  const Image stripes = MakeStripes({100, 10, {5, 0}, 0.3f, kRose, kMint});
  float rose = 0;
  // Turns a pixel into its share of rose: 1 for pure rose, 0 for pure mint, 0.5 for an even blend,
  // so soft edges count in proportion. One row is enough as these stripes don't vary with y.
  for (int x = 0; x < 100; ++x) rose += 1 - Distance(stripes.GetPixel(x, 5), kRose) / Distance(kMint, kRose);
  EXPECT_NEAR(rose / 100, 0.3f, 0.02f);

  const Image dots = MakeDots({120, 120, {4, 4}, 0.3f, false, kRose, kMint});
  float covered = 0;
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 120; ++x) covered += 1 - Distance(dots.GetPixel(x, y), kRose) / Distance(kMint, kRose);
  // A disc of radius 0.3 in a unit cell covers π × 0.09, about 0.283 of it.
  EXPECT_NEAR(covered / (120 * 120), Math::Pi * 0.3f * 0.3f, 0.01f);
}

TEST(SpriteTest, BlobAndGlowAreSoftDiscsThatFadeToNothing) {
  for (const Image& sprite : {MakeBlobSprite({64}), MakeGlowSprite({64})}) {
    EXPECT_EQ(sprite.width, 64);
    EXPECT_NEAR(sprite.GetPixel(32, 32).a, 1.0f, 0.02f);
    // The corner is some 45 pixels from the centre, well outside the disc, so its alpha is exactly
    // 0; the middle of the edge is 31.5 pixels out, just inside, and only has to be faint.
    EXPECT_EQ(sprite.GetPixel(0, 0).a, 0.0f);
    EXPECT_LT(sprite.GetPixel(0, 32).a, 0.02f);
    EXPECT_EQ(sprite.GetPixel(32, 32).r, 1.0f);
    float last = 2;  // alpha falls monotonically from the centre out
    for (int x = 32; x < 64; ++x) {
      EXPECT_LE(sprite.GetPixel(x, 32).a, last + 1e-6f);
      last = sprite.GetPixel(x, 32).a;
    }
  }
  const Image blob = MakeBlobSprite({64}), glow = MakeGlowSprite({64});
  EXPECT_GT(blob.GetPixel(44, 32).a, glow.GetPixel(44, 32).a);  // the blob keeps a solid body
}

TEST(SpriteTest, SpeckleIsOpaqueSeededAndTiles) {
  SpeckleDef def;
  def.width = def.height = 96;
  def.count = 400;
  def.maxRadius = 4;
  const Image a = MakeSpeckleTexture(def);
  EXPECT_EQ(a.pixels, MakeSpeckleTexture(def).pixels);
  // Bytes are stored as RGBA, so every fourth one from index 3 is an alpha.
  for (size_t i = 3; i < a.pixels.size(); i += 4) ASSERT_EQ(a.pixels[i], 255);
  def.seed = 5;
  EXPECT_NE(MakeSpeckleTexture(def).pixels, a.pixels);
  ExpectTiles(a, "speckle");
}

}  // namespace
}  // namespace vindra
