// The fruit toy's own sounds: the chop and the finish chime, each gentle, audible and short.
#include <gtest/gtest.h>

#include "support/ClipChecks.h"
#include "toys/Game_41/FruitSounds.h"

namespace vindra::test {
namespace {

const std::vector<ClipExpectation> kFruitClips = {{"fruit_chop", 0.1, 0.4, false}, {"fruit_done", 0.4, 1.2, false}};

TEST(FruitSounds, HoldExactlyTheChopAndTheChime) { EXPECT_TRUE(HoldsExactly(FruitSounds(), kFruitClips)); }

INSTANTIATE_TEST_SUITE_P(Fruit, EveryClip, testing::ValuesIn(ClipCases(FruitSounds(), kFruitClips)), ClipCaseName);
INSTANTIATE_TEST_SUITE_P(Fruit, EveryOneShot, testing::ValuesIn(ClipCases(FruitSounds(), kFruitClips, false)),
                         ClipCaseName);

}  // namespace
}  // namespace vindra::test
