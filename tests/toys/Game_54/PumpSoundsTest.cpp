// The pump's own sound: the air of a stroke, gentle and well made.
#include <gtest/gtest.h>

#include "support/ClipChecks.h"
#include "toys/Game_54/PumpSounds.h"

namespace vindra::test {
namespace {

const std::vector<ClipExpectation> kExpected = {{"pump_air", 0.4, 0.8, false}};

TEST(PumpSounds, HoldsExactlyTheExpectedClips) { EXPECT_TRUE(HoldsExactly(PumpSounds(), kExpected)); }

INSTANTIATE_TEST_SUITE_P(Pump, EveryClip, testing::ValuesIn(ClipCases(PumpSounds(), kExpected)), ClipCaseName);
INSTANTIATE_TEST_SUITE_P(Pump, EveryOneShot, testing::ValuesIn(ClipCases(PumpSounds(), kExpected)), ClipCaseName);

}  // namespace
}  // namespace vindra::test
