// The tray's own sounds: gentle, audible and of the expected length.
#include <gtest/gtest.h>

#include "support/ClipChecks.h"
#include "toys/Game_15/BallSounds.h"

namespace vindra::test {
namespace {

const std::vector<ClipExpectation> kBallClips = {{"ball_knock", 0.1, 0.2, false}, {"ball_drop", 0.3, 0.5, false}};

TEST(BallSounds, HoldsExactlyTheExpectedClips) { EXPECT_TRUE(HoldsExactly(BallSounds(), kBallClips)); }

INSTANTIATE_TEST_SUITE_P(BallTray, EveryClip, testing::ValuesIn(ClipCases(BallSounds(), kBallClips)), ClipCaseName);
INSTANTIATE_TEST_SUITE_P(BallTray, EveryOneShot, testing::ValuesIn(ClipCases(BallSounds(), kBallClips, false)),
                         ClipCaseName);

}  // namespace
}  // namespace vindra::test
