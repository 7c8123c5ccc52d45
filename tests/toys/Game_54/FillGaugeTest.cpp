// The gauge's reading: fresh at one end, about to burst at the other, held within the dial.
#include <gtest/gtest.h>

#include "toys/Game_54/FillGauge.h"

namespace vindra {
namespace {

TEST(FillGauge, TheNeedleTurnsWithTheBalloonsScaleWithinTheDial) {
  const FillGauge gauge;
  const std::pair<float, float> cases[] = {{0.15f, 115}, {0.33f, 0}, {0.51f, -115}, {0.12f, 115}, {0.9f, -115}};
  for (const auto& [scale, degrees] : cases) EXPECT_NEAR(gauge.NeedleDegrees(scale), degrees, 1e-3f) << scale;
}

}  // namespace
}  // namespace vindra
