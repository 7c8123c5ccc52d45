// The cube's own sounds: each gentle, audible, of the expected length, and loops without a click.
#include <gtest/gtest.h>

#include "support/ClipChecks.h"
#include "toys/Game_46/CubeSounds.h"

namespace vindra::test {
namespace {

// One table drives the whole test: a set-wide check that CubeSounds() and the table hold the same
// clips, then three parameterised suites over the cases ClipCases makes from it. Each row gives a
// name, the shortest and longest length in seconds, and whether the clip loops, so a new clip
// needs a row here.
const std::vector<ClipExpectation> kCubeClips = {
    {"cube_button", 0.05, 0.2, false},  {"cube_slide", 0.08, 0.25, false}, {"cube_rocker", 0.05, 0.2, false},
    {"cube_detent", 0.08, 0.25, false}, {"cube_stick", 0.15, 0.4, false},  {"cube_ratchet", 0.5, 2, true},
    {"cube_dial_rattle", 1, 3, true},   {"cube_gear_rattle", 1, 3, true},
};

TEST(CubeSounds, HoldsExactlyTheExpectedClips) { EXPECT_TRUE(HoldsExactly(CubeSounds(), kCubeClips)); }

INSTANTIATE_TEST_SUITE_P(Cube, EveryClip, testing::ValuesIn(ClipCases(CubeSounds(), kCubeClips)), ClipCaseName);
INSTANTIATE_TEST_SUITE_P(Cube, EveryOneShot, testing::ValuesIn(ClipCases(CubeSounds(), kCubeClips, false)),
                         ClipCaseName);
INSTANTIATE_TEST_SUITE_P(Cube, EveryLoop, testing::ValuesIn(ClipCases(CubeSounds(), kCubeClips, true)), ClipCaseName);

}  // namespace
}  // namespace vindra::test
