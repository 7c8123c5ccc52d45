// The switch board's own sounds: each gentle, audible and of the expected length.
#include <gtest/gtest.h>

#include "support/ClipChecks.h"
#include "toys/Game_10/SwitchSounds.h"

namespace vindra::test {
namespace {

const std::vector<ClipExpectation> kSwitchClips = {
    {"switch_toggle", 0.1, 0.3, false}, {"switch_slide", 0.08, 0.25, false}, {"switch_wall", 0.05, 0.2, false}};

TEST(SwitchSounds, HoldsExactlyTheExpectedClips) { EXPECT_TRUE(HoldsExactly(SwitchSounds(), kSwitchClips)); }

INSTANTIATE_TEST_SUITE_P(Switches, EveryClip, testing::ValuesIn(ClipCases(SwitchSounds(), kSwitchClips)), ClipCaseName);
INSTANTIATE_TEST_SUITE_P(Switches, EveryOneShot, testing::ValuesIn(ClipCases(SwitchSounds(), kSwitchClips, false)),
                         ClipCaseName);

}  // namespace
}  // namespace vindra::test
