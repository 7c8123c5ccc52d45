// Uniformly random rotations: unit quaternions that turn a direction anywhere on the sphere
// equally often, the same for the same seed.
#include <gtest/gtest.h>

#include "engine/core/Random.h"

namespace vindra {
namespace {

TEST(RandomRotationTest, TurnsUpEverywhereEquallyOftenAndRepeatsWithItsSeed) {
  RandomSource a(7), b(7);
  vec3 sum(0);
  float absoluteHeight = 0;
  constexpr int kDraws = 4000;
  for (int i = 0; i < kDraws; ++i) {
    const quat q = a.RotationUniform();
    ASSERT_NEAR(glm::length(q), 1.0f, 1e-5f);
    ASSERT_EQ(q, b.RotationUniform());
    const vec3 up = q * vec3(0, 1, 0);
    sum += up;
    absoluteHeight += std::fabs(up.y);
  }
  EXPECT_LT(glm::length(sum / float(kDraws)), 0.05f) << "no side is preferred";
  EXPECT_NEAR(absoluteHeight / kDraws, 0.5f, 0.03f) << "heights are spread evenly, as on a sphere";
}

}  // namespace
}  // namespace vindra
