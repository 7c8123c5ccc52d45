// The puzzle's own sound: gentle, audible and of the expected length.
#include <gtest/gtest.h>

#include "support/ClipChecks.h"
#include "toys/Game_27/PuzzleSounds.h"

namespace vindra::test {
namespace {

const std::vector<ClipExpectation> kPuzzleClips = {{"tile_knock", 0.1, 0.2, false}};

TEST(PuzzleSounds, HoldsExactlyTheExpectedClips) { EXPECT_TRUE(HoldsExactly(PuzzleSounds(), kPuzzleClips)); }

INSTANTIATE_TEST_SUITE_P(Puzzle, EveryClip, testing::ValuesIn(ClipCases(PuzzleSounds(), kPuzzleClips)), ClipCaseName);
INSTANTIATE_TEST_SUITE_P(Puzzle, EveryOneShot, testing::ValuesIn(ClipCases(PuzzleSounds(), kPuzzleClips, false)),
                         ClipCaseName);

}  // namespace
}  // namespace vindra::test
