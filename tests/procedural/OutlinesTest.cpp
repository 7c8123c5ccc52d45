// Ready-made outlines: a drop's shape, and placing an outline scaled first, then turned
// counter-clockwise, then moved.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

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

// The tip on top, the round part below it, and the sides straight where they run into the tip.
TEST(TeardropOutline, RisesFromItsCircleToTheTipAlongTangents) {
  constexpr float kRadius = 1, kTip = 2;
  const std::vector<vec2> drop = TeardropOutline(kRadius, kTip);
  EXPECT_EQ(drop.front(), vec2(0, kTip));
  float lowest = 0, widest = 0;
  for (const vec2& p : drop) {
    lowest = std::min(lowest, p.y);
    widest = std::max(widest, std::abs(p.x));
    if (p != drop.front()) {
      EXPECT_NEAR(glm::length(p), kRadius, 1e-5f);
    }
  }
  EXPECT_NEAR(lowest, -kRadius, 1e-3f);
  EXPECT_NEAR(widest, kRadius, 1e-3f);
  // Where the circle ends, the side points at the tip: tangent, so no corner shows.
  const vec2 side = drop[1];
  EXPECT_NEAR(glm::dot(side, vec2(0, kTip) - side), 0, 1e-4f);
}

}  // namespace
}  // namespace vindra
