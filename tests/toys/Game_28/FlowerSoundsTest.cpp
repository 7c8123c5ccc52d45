// The flower's own sound: gentle, audible and of the expected length.
#include <gtest/gtest.h>

#include "support/ClipChecks.h"
#include "toys/Game_28/FlowerSounds.h"

namespace vindra::test {
namespace {

const std::vector<ClipExpectation> kFlowerClips = {{"petal_pluck", 0.2, 0.4, false}};

TEST(FlowerSounds, HoldsExactlyTheExpectedClips) { EXPECT_TRUE(HoldsExactly(FlowerSounds(), kFlowerClips)); }

INSTANTIATE_TEST_SUITE_P(Flower, EveryClip, testing::ValuesIn(ClipCases(FlowerSounds(), kFlowerClips)), ClipCaseName);
INSTANTIATE_TEST_SUITE_P(Flower, EveryOneShot, testing::ValuesIn(ClipCases(FlowerSounds(), kFlowerClips, false)),
                         ClipCaseName);

}  // namespace
}  // namespace vindra::test
