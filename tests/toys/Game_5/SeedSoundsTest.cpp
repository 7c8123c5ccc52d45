// The seed toy's own sounds: exactly the pluck and the jaws' click, each gentle and short.
#include <gtest/gtest.h>

#include "support/ClipChecks.h"
#include "toys/Game_5/SeedSounds.h"

namespace vindra::test {
namespace {

const std::vector<ClipExpectation> kExpected = {{"seed_pluck", 0.08, 0.3, false}, {"jaw_snap", 0.04, 0.2, false}};

TEST(SeedSounds, HoldsExactlyTheExpectedClips) { EXPECT_TRUE(HoldsExactly(SeedSounds(), kExpected)); }

INSTANTIATE_TEST_SUITE_P(Seed, EveryClip, testing::ValuesIn(ClipCases(SeedSounds(), kExpected)), ClipCaseName);
INSTANTIATE_TEST_SUITE_P(Seed, EveryOneShot, testing::ValuesIn(ClipCases(SeedSounds(), kExpected, false)), ClipCaseName);

}  // namespace
}  // namespace vindra::test
