// The bang and the fuse's fizz: gentle, audible, the expected length, the same each time, and the
// fizz loops without a click.
#include <gtest/gtest.h>

#include "support/ClipChecks.h"
#include "toys/Game_13/FireworkSounds.h"

namespace vindra::test {
namespace {

const std::vector<ClipExpectation> kExpected = {{"firework_bang", 1.0, 2.5, false}, {"fuse_fizz", 1.5, 3.0, true}};

TEST(FireworkSounds, HoldExactlyTheBangAndTheFizz) { EXPECT_TRUE(HoldsExactly(FireworkSounds(), kExpected)); }

INSTANTIATE_TEST_SUITE_P(Fireworks, EveryClip, testing::ValuesIn(ClipCases(FireworkSounds(), kExpected)), ClipCaseName);
INSTANTIATE_TEST_SUITE_P(Fireworks, EveryOneShot, testing::ValuesIn(ClipCases(FireworkSounds(), kExpected, false)),
                         ClipCaseName);
INSTANTIATE_TEST_SUITE_P(Fireworks, EveryLoop, testing::ValuesIn(ClipCases(FireworkSounds(), kExpected, true)),
                         ClipCaseName);

}  // namespace
}  // namespace vindra::test
