// The pump top's own sounds: a stroke's click and the hum's loop, each gentle and well made.
#include <gtest/gtest.h>

#include "support/ClipChecks.h"
#include "toys/Game_70/PumpTopSounds.h"

namespace vindra::test {
namespace {

const std::vector<ClipExpectation> kExpected = {{"pump_top_click", 0.15, 0.3, false}, {"pump_top_hum", 2, 4, true}};

TEST(PumpTopSounds, HoldsExactlyTheExpectedClips) { EXPECT_TRUE(HoldsExactly(PumpTopSounds(), kExpected)); }

INSTANTIATE_TEST_SUITE_P(PumpTop, EveryClip, testing::ValuesIn(ClipCases(PumpTopSounds(), kExpected)), ClipCaseName);
INSTANTIATE_TEST_SUITE_P(PumpTop, EveryOneShot, testing::ValuesIn(ClipCases(PumpTopSounds(), kExpected, false)),
                         ClipCaseName);
INSTANTIATE_TEST_SUITE_P(PumpTop, EveryLoop, testing::ValuesIn(ClipCases(PumpTopSounds(), kExpected, true)),
                         ClipCaseName);

}  // namespace
}  // namespace vindra::test
