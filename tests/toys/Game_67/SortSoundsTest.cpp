// The row's own sound: gentle, audible and of the expected length.
#include <gtest/gtest.h>

#include "support/ClipChecks.h"
#include "toys/Game_67/SortSounds.h"

namespace vindra::test {
namespace {

const std::vector<ClipExpectation> kSortClips = {{"sort_chime", 1.0, 1.5, false}};

TEST(SortSounds, HoldsExactlyTheExpectedClips) { EXPECT_TRUE(HoldsExactly(SortSounds(), kSortClips)); }

INSTANTIATE_TEST_SUITE_P(ColorRow, EveryClip, testing::ValuesIn(ClipCases(SortSounds(), kSortClips)), ClipCaseName);
INSTANTIATE_TEST_SUITE_P(ColorRow, EveryOneShot, testing::ValuesIn(ClipCases(SortSounds(), kSortClips, false)),
                         ClipCaseName);

}  // namespace
}  // namespace vindra::test
