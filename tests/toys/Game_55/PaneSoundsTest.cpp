// The pane's crack: gentle, audible, short and the same each time.
#include <gtest/gtest.h>

#include "support/ClipChecks.h"
#include "toys/Game_55/PaneSounds.h"

namespace vindra::test {
namespace {

const std::vector<ClipExpectation> kExpected = {{"pane_crack", 0.3, 1.0, false}};

TEST(PaneSounds, HoldExactlyTheCrack) { EXPECT_TRUE(HoldsExactly(PaneSounds(), kExpected)); }

INSTANTIATE_TEST_SUITE_P(Pane, EveryClip, testing::ValuesIn(ClipCases(PaneSounds(), kExpected)), ClipCaseName);
INSTANTIATE_TEST_SUITE_P(Pane, EveryOneShot, testing::ValuesIn(ClipCases(PaneSounds(), kExpected, false)), ClipCaseName);

}  // namespace
}  // namespace vindra::test
