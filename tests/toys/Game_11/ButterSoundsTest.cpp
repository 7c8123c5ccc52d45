// The butter toy's own sounds: gentle, audible smears of the expected length.
#include <gtest/gtest.h>

#include "support/ClipChecks.h"
#include "toys/Game_11/ButterSounds.h"

namespace vindra::test {
namespace {

// Holds the butter clips to one table, first as an exact set and then clip by clip through the
// shared suites, which draw their cases from the same rows.
const std::vector<ClipExpectation> kButterClips = {{"butter_spread_1", 0.2, 0.5, false},
                                                   {"butter_spread_2", 0.2, 0.5, false},
                                                   {"butter_spread_3", 0.2, 0.5, false}};

// Adding, removing or renaming a clip needs the same change in the table, or this fails.
TEST(ButterSounds, HoldsExactlyTheExpectedClips) { EXPECT_TRUE(HoldsExactly(ButterSounds(), kButterClips)); }

INSTANTIATE_TEST_SUITE_P(Butter, EveryClip, testing::ValuesIn(ClipCases(ButterSounds(), kButterClips)), ClipCaseName);
INSTANTIATE_TEST_SUITE_P(Butter, EveryOneShot, testing::ValuesIn(ClipCases(ButterSounds(), kButterClips, false)),
                         ClipCaseName);

}  // namespace
}  // namespace vindra::test
