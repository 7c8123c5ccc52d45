// Placing an outline: scaled first, then turned counter-clockwise, then moved.
#include <gtest/gtest.h>

#include "engine/procedural/Outlines2D.h"

namespace vindra {
namespace {

TEST(PlacedOutline, ScalesThenTurnsCounterClockwiseThenMoves) {
  const std::vector<vec2> placed = PlacedOutline({{1, 0}, {0, 2}}, {10, 20}, 90, 3);
  ASSERT_EQ(placed.size(), 2u);
  EXPECT_NEAR(placed[0].x, 10, 1e-5f);
  EXPECT_NEAR(placed[0].y, 23, 1e-5f);
  EXPECT_NEAR(placed[1].x, 4, 1e-5f);
  EXPECT_NEAR(placed[1].y, 20, 1e-5f);
}

}  // namespace
}  // namespace vindra
