// The dial's angle rule: measured from the screen's up, unsigned, and 0 at the centre itself.
#include <gtest/gtest.h>

#include <cmath>

#include "toys/Game_46/DialDrag.h"

namespace vindra {
namespace {

TEST(DialDrag, AngleRunsFromUpToDownOnEitherSideAndIsZeroAtTheCentre) {
  const vec2 centre(100, 200);
  const struct {
    vec2 point;
    float degrees;
  } cases[] = {{{100, 260}, 0}, {{160, 200}, 90}, {{40, 200}, 90}, {{100, 140}, 180}, {{130, 230}, 45}, {centre, 0}};
  for (const auto& c : cases) {
    const float angle = DialDrag::AngleOf(c.point, centre);
    EXPECT_FALSE(std::isnan(angle));
    EXPECT_NEAR(angle, c.degrees, 1e-3f) << c.point.x << ", " << c.point.y;
  }
}

}  // namespace
}  // namespace vindra
