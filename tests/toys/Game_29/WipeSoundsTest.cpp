// The clean pane's chime: gentle, audible, short and the same each time.
#include <gtest/gtest.h>

#include "support/ClipChecks.h"
#include "toys/Game_29/WipeSounds.h"

namespace vindra::test {
namespace {

const std::vector<ClipExpectation> kExpected = {{"pane_clean", 0.8, 2.0, false}};

TEST(WipeSounds, HoldExactlyTheChime) { EXPECT_TRUE(HoldsExactly(WipeSounds(), kExpected)); }

INSTANTIATE_TEST_SUITE_P(Wipe, EveryClip, testing::ValuesIn(ClipCases(WipeSounds(), kExpected)), ClipCaseName);
INSTANTIATE_TEST_SUITE_P(Wipe, EveryOneShot, testing::ValuesIn(ClipCases(WipeSounds(), kExpected, false)), ClipCaseName);

}  // namespace
}  // namespace vindra::test
