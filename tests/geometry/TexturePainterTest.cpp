// Texture painting: exact painted fraction, gap-free strokes, restore, dirty rectangles and borders.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/geometry/TexturePainter.h"

namespace vindra {
namespace {

// Paints on a 64 x 64 image and compares the painter's own bookkeeping with slow, simple reference
// counts. Positions are given in uv and radii in pixels, so uv (0.5, 0.5) is the point (32, 32), a
// corner shared by four pixels. PixelsWithin predicts how many pixels a stamp should count, and
// ChangedPixels finds which ones really changed by comparing two images. The fixture gives each
// test a fresh painter and an empty log.
constexpr int kSize = 64;
const Color kBase = Hex(0x336699);

// Pixels whose centre lies within `radius` of `center` (in pixels), counted by brute force.
size_t PixelsWithin(glm::dvec2 center, double radius) {
  size_t count = 0;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x)
      if (glm::length(glm::dvec2(x + 0.5, y + 0.5) - center) <= radius) ++count;
  return count;
}

// The bounding box of the pixels that differ between two images.
PixelRect ChangedPixels(const Image& a, const Image& b) {
  // The bounds start inside out, so the first differing pixel sets all four. If none differs, x1
  // stays -1 and the result is the empty rectangle. The last column and row are included, hence
  // the + 1 in the sizes.
  int x0 = kSize, y0 = kSize, x1 = -1, y1 = -1;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x)
      if (!std::equal(a.At(x, y), a.At(x, y) + 4, b.At(x, y))) {
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
      }
  return x1 < 0 ? PixelRect{} : PixelRect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

class TexturePainterTest : public ::testing::Test {
 protected:
  // The log is global and outlives a test, so it is cleared here for the tests that count its
  // lines. The painter member is built before this runs, so a line from its constructor would not
  // be counted.
  void SetUp() override {
    GlobalLog().SetEcho(false);
    GlobalLog().Clear();
  }
  // Sets only radius and colour. The tests rely on Brush's defaults for a sharp rim, full opacity
  // and paint mode.
  Brush HardBrush(float radius) const {
    Brush brush;
    brush.radius = radius;
    brush.color = Colors::red;
    return brush;
  }
  TexturePainter painter{Image(kSize, kSize, kBase)};
};

TEST_F(TexturePainterTest, AHardStampPaintsExactlyThePixelsWithinItsRadius) {
  const PixelRect rect = painter.Stamp({0.5f, 0.5f}, HardBrush(10.3f));
  const size_t expected = PixelsWithin({32, 32}, 10.3);
  EXPECT_EQ(painter.PaintedPixels(), expected);
  EXPECT_FLOAT_EQ(painter.PaintedFraction(), float(expected) / (kSize * kSize));
  // Column 22 has its centre at 22.5, 9.5 from 32 and so inside 10.3, while column 21 is 10.5
  // away. The same holds on the other side up to column 41, which makes 20 columns, and likewise
  // 20 rows.
  EXPECT_EQ(rect, (PixelRect{22, 22, 20, 20}));
  EXPECT_EQ(painter.GetImage().GetPixel(32, 32), Colors::red);
  EXPECT_EQ(painter.GetImage().GetPixel(32, 43), painter.GetOriginal().GetPixel(32, 43));
}

TEST_F(TexturePainterTest, ASoftStampCountsThePixelsAboveTheCoverageThreshold) {
  Brush brush = HardBrush(12.6f);
  brush.softness = 1;  // strength falls from 1 at the centre to 0 at the rim, 0.5 half way
  painter.Stamp({0.5f, 0.5f}, brush);
  // A pixel counts from half coverage, which this brush reaches at 12.6 / 2 = 6.3 pixels from the
  // centre.
  EXPECT_EQ(painter.PaintedPixels(), PixelsWithin({32, 32}, 6.3));
  // The counted disc spans columns 26 to 37, 12 in all. A wider change shows that the faint rim is
  // painted although it does not count.
  EXPECT_GT(ChangedPixels(painter.GetImage(), painter.GetOriginal()).width, 2 * 6);
}

TEST_F(TexturePainterTest, WeakStampsAddUpAndAPixelIsCountedOnce) {
  Brush brush = HardBrush(5);
  // Each stamp covers 0.3 of what is still uncovered: first 0.3, then 0.3 + 0.7 * 0.3 = 0.51,
  // which passes the threshold of one half. The third stamp raises it further but must not count
  // the pixels again.
  brush.opacity = 0.3f;
  painter.Stamp({0.5f, 0.5f}, brush);
  EXPECT_EQ(painter.PaintedPixels(), 0u);  // coverage 0.3
  painter.Stamp({0.5f, 0.5f}, brush);
  EXPECT_EQ(painter.PaintedPixels(), PixelsWithin({32, 32}, 5));  // coverage 0.51
  painter.Stamp({0.5f, 0.5f}, brush);
  EXPECT_EQ(painter.PaintedPixels(), PixelsWithin({32, 32}, 5));
}

TEST_F(TexturePainterTest, AFastStrokeLeavesNoGaps) {
  const glm::dvec2 a(0.05 * kSize, 0.2 * kSize), b(0.95 * kSize, 0.8 * kSize);
  // The stroke is about 69 pixels long, some 23 times the brush radius, so stamping only its two
  // ends would leave most of it bare.
  painter.Stroke(vec2(a / double(kSize)), vec2(b / double(kSize)), HardBrush(3));
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const glm::dvec2 p(x + 0.5, y + 0.5);
      // t is the place on the segment nearest to the pixel centre, clamped so that pixels beyond
      // an end are measured from that end. The limit of 2.9 instead of 3 leaves room for a
      // slightly uneven rim.
      const double t = std::clamp(glm::dot(p - a, b - a) / glm::dot(b - a, b - a), 0.0, 1.0);
      if (glm::length(p - glm::mix(a, b, t)) <= 2.9) {
        EXPECT_EQ(painter.GetImage().GetPixel(x, y), Colors::red) << "gap at " << x << "," << y;
      }
    }
}

TEST_F(TexturePainterTest, RestorePutsTheOriginalBackAndPaintingStartsOver) {
  painter.Stroke({0.1f, 0.1f}, {0.9f, 0.9f}, HardBrush(6));
  // Empties the stroke's dirty rectangle, so that the full-image rectangle taken below can only
  // come from Restore.
  painter.TakeDirtyRect();
  painter.Restore();
  EXPECT_EQ(painter.GetImage().pixels, painter.GetOriginal().pixels);
  EXPECT_EQ(painter.PaintedFraction(), 0.0f);
  EXPECT_EQ(painter.TakeDirtyRect(), (PixelRect{0, 0, kSize, kSize}));
  // The stroke ran through this spot with a wider brush, so coverage left over from it would make
  // the count too high.
  painter.Stamp({0.5f, 0.5f}, HardBrush(4));
  EXPECT_EQ(painter.PaintedPixels(), PixelsWithin({32, 32}, 4));
}

TEST_F(TexturePainterTest, DirtyRectanglesCoverExactlyWhatChanged) {
  const Image before = painter.GetImage();
  const PixelRect first = painter.Stamp({0.3f, 0.6f}, HardBrush(4.5f));
  EXPECT_EQ(first, ChangedPixels(before, painter.GetImage()));
  const PixelRect second = painter.Stamp({0.7f, 0.2f}, HardBrush(2.5f));
  // Dirty rectangles add up over several stamps until they are taken, and taking them resets the
  // area to empty.
  EXPECT_EQ(painter.TakeDirtyRect(), first.Union(second));
  EXPECT_EQ(painter.TakeDirtyRect(), PixelRect{});
  EXPECT_EQ(painter.TakeDirtyRect().Union(first), first);
}

struct BorderCase {
  const char* name;
  vec2 uv;
  float radius;
};

// gtest finds this by its name and argument type and prints the case name in place of the raw
// bytes of the struct.
void PrintTo(const BorderCase& c, std::ostream* os) { *os << c.name; }

// At u = 1.02 the centre is at 65.28, 1.28 pixels past the edge, so a radius of 6.2 still reaches
// in. At u = -0.5 it is 32 pixels outside and must paint nothing.
const BorderCase kBorders[] = {
    {"bottom_left_corner", {0, 0}, 6.2f},        {"top_right_corner", {1, 1}, 6.2f},
    {"top_left_corner", {0, 1}, 6.2f},           {"just_past_the_right_edge", {1.02f, 0.5f}, 6.2f},
    {"far_outside", {-0.5f, 0.5f}, 6.2f},        {"far_outside_beyond_int_range", {1e12f, -1e12f}, 6.2f},
    {"larger_than_the_image", {0.5f, 0.5f}, 200},
};

class TexturePainterBorder : public TexturePainterTest, public ::testing::WithParamInterface<BorderCase> {};

TEST_P(TexturePainterBorder, PaintsOnlyInsideTheImage) {
  const BorderCase& c = GetParam();
  const PixelRect rect = painter.Stamp(c.uv, HardBrush(c.radius));
  const size_t expected = PixelsWithin(glm::dvec2(c.uv) * double(kSize), c.radius);
  EXPECT_EQ(painter.PaintedPixels(), expected);
  EXPECT_EQ(rect, ChangedPixels(painter.GetOriginal(), painter.GetImage()));
  if (!rect.Empty()) {
    EXPECT_TRUE(rect.x >= 0 && rect.y >= 0 && rect.x + rect.width <= kSize && rect.y + rect.height <= kSize);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, TexturePainterBorder, ::testing::ValuesIn(kBorders),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TexturePainterTest, AStrokeFromFarOutsideOnlyStampsWhereItCrossesTheImage) {
  painter.Stroke({-1e6f, 0.5f}, {1e6f, 0.5f}, HardBrush(2));
  EXPECT_EQ(painter.GetImage().GetPixel(0, 32), Colors::red);
  EXPECT_EQ(painter.GetImage().GetPixel(kSize - 1, 32), Colors::red);
  // The stroke runs along y = 32, and only the rows with centres at 30.5 to 33.5 lie within 2 of
  // it: 4 rows of 64 pixels.
  EXPECT_EQ(painter.PaintedPixels(), size_t(kSize) * 4);
}

TEST_F(TexturePainterTest, EraseLowersOnlyAlpha) {
  Brush brush = HardBrush(3);
  brush.mode = BrushMode::Erase;
  brush.opacity = 0.5f;
  painter.Stamp({0.25f, 0.25f}, brush);
  // This points into the live image, so its values have to be checked before the second stamp
  // changes them. Half of an alpha of 255 is 127.5, stored as 128.
  const uint8_t* half = painter.GetImage().At(16, 16);
  EXPECT_EQ(half[3], 128);
  EXPECT_TRUE(std::equal(half, half + 3, painter.GetOriginal().At(16, 16)));
  brush.opacity = 1;
  painter.Stamp({0.25f, 0.25f}, brush);
  EXPECT_EQ(painter.GetImage().At(16, 16)[3], 0);
  EXPECT_EQ(painter.PaintedPixels(), PixelsWithin({16, 16}, 3));
}

TEST_F(TexturePainterTest, PaintBlendsTheColourByStrength) {
  Brush brush = HardBrush(3);
  brush.color = Colors::white;
  brush.opacity = 0.5f;
  painter.Stamp({0.5f, 0.5f}, brush);
  const uint8_t* p = painter.GetImage().At(32, 32);
  const uint8_t* o = painter.GetOriginal().At(32, 32);
  for (int ch = 0; ch < 3; ++ch) EXPECT_NEAR(p[ch], (o[ch] + 255) / 2.0, 1.0);
}

TEST_F(TexturePainterTest, TheFractionCountsOnlyPaintablePixels) {
  std::vector<uint8_t> leftHalf(kSize * kSize, 0);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize / 2; ++x) leftHalf[y * kSize + x] = 1;
  painter.Stamp({0.75f, 0.5f}, HardBrush(10));  // right half only
  // The mask comes after the stamp on purpose: what was already painted has to be counted anew,
  // and none of it lies in the left half.
  painter.SetPaintableMask(leftHalf);
  EXPECT_EQ(painter.PaintablePixels(), size_t(kSize * kSize / 2));
  EXPECT_EQ(painter.PaintedFraction(), 0.0f);
  painter.Stamp({0.5f, 0.5f}, HardBrush(100));
  EXPECT_EQ(painter.PaintedFraction(), 1.0f);
  painter.SetPaintableMask({});
  EXPECT_EQ(painter.PaintedFraction(), 1.0f);
}

TEST_F(TexturePainterTest, AMaskOfTheWrongSizeIsRefusedWithAnErrorLine) {
  painter.SetPaintableMask(std::vector<uint8_t>(10, 1));
  EXPECT_EQ(GlobalLog().Count("TexturePainter: "), 1u);
  EXPECT_EQ(painter.PaintablePixels(), size_t(kSize * kSize));
}

TEST_F(TexturePainterTest, NothingHappensForBadStamps) {
  EXPECT_TRUE(painter.Stamp({NAN, 0.5f}, HardBrush(4)).Empty());
  EXPECT_TRUE(painter.Stamp({0.5f, 0.5f}, HardBrush(0)).Empty());
  // Only the end point is infinite. A painter that stamped the start before looking at the end
  // would leave red pixels, which the image comparison below would find.
  EXPECT_TRUE(painter.Stroke({0.5f, 0.5f}, {INFINITY, 0.5f}, HardBrush(4)).Empty());
  EXPECT_EQ(painter.GetImage().pixels, painter.GetOriginal().pixels);
}

TEST_F(TexturePainterTest, AnEmptyImageLogsOnceAndPaintsNothing) {
  TexturePainter empty{Image()};
  EXPECT_EQ(GlobalLog().Count("TexturePainter: "), 1u);
  EXPECT_TRUE(empty.Stamp({0.5f, 0.5f}, HardBrush(4)).Empty());
  EXPECT_TRUE(empty.Stroke({0, 0}, {1, 1}, HardBrush(4)).Empty());
  empty.Restore();
  // With no pixels at all the fraction has to read 0 and not the result of 0 / 0.
  EXPECT_EQ(empty.PaintedFraction(), 0.0f);
}

}  // namespace
}  // namespace vindra
