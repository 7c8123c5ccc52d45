// Mip levels made on the CPU: sizes of the chain and the box filter's means.
#include "engine/image/MipLevel.h"

#include <gtest/gtest.h>

namespace vindra {
namespace {

TEST(MipLevel, HalvesEachSideDownToOne) {
  struct Case {
    int w, h, halfW, halfH, levels;
  };
  for (const Case& c : {Case{1, 1, 1, 1, 1}, Case{256, 320, 128, 160, 9}, Case{5, 3, 2, 1, 3}, Case{1, 8, 1, 4, 4}}) {
    const Image half = HalfSizeLevel(Image(c.w, c.h));
    EXPECT_EQ(half.width, c.halfW) << c.w << "x" << c.h;
    EXPECT_EQ(half.height, c.halfH) << c.w << "x" << c.h;
    EXPECT_EQ(half.pixels.size(), size_t(c.halfW) * c.halfH * 4);
    EXPECT_EQ(MipLevelCount(c.w, c.h), c.levels) << c.w << "x" << c.h;
  }
}

TEST(MipLevel, EachPixelIsTheRoundedMeanOfItsBlock) {
  Image image(2, 2);
  const uint8_t values[4] = {0, 1, 2, 4};  // mean 1.75 rounds to 2
  for (int i = 0; i < 4; ++i)
    for (int k = 0; k < 4; ++k) image.At(i % 2, i / 2)[k] = static_cast<uint8_t>(values[i] * (k + 1));
  const Image half = HalfSizeLevel(image);
  EXPECT_EQ(half.At(0, 0)[0], 2);
  EXPECT_EQ(half.At(0, 0)[3], 7);  // 0 + 4 + 8 + 16 = 28, / 4

  Image column(1, 2, Colors::black);
  column.SetPixel(0, 1, Colors::white);
  EXPECT_EQ(HalfSizeLevel(column).At(0, 0)[0], 128);  // a side of 1 averages with itself
}

}  // namespace
}  // namespace vindra
