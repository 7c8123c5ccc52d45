// The two breathing cues: gentle, audible, long enough to carry a breath, the same each time, and
// apart: the in cue sits higher than the out cue.
#include <gtest/gtest.h>

#include "support/ClipChecks.h"
#include "toys/Game_37/BreathSounds.h"

namespace vindra::test {
namespace {

const std::vector<ClipExpectation> kExpected = {{"breath_in", 2.0, 4.0, false}, {"breath_out", 2.0, 4.0, false}};

TEST(BreathSounds, HoldExactlyTheTwoCues) { EXPECT_TRUE(HoldsExactly(BreathSounds(), kExpected)); }

TEST(BreathSounds, TheInCueRingsHigherThanTheOutCue) {
  const AudioClip in = Synthesise(BreathSounds()[0]), out = Synthesise(BreathSounds()[1]);
  EXPECT_GT(StrongestFrequency(in.samples, in.sampleRate, 250, 1000),
            1.3 * StrongestFrequency(out.samples, out.sampleRate, 250, 1000));
}

INSTANTIATE_TEST_SUITE_P(Breath, EveryClip, testing::ValuesIn(ClipCases(BreathSounds(), kExpected)), ClipCaseName);
INSTANTIATE_TEST_SUITE_P(Breath, EveryOneShot, testing::ValuesIn(ClipCases(BreathSounds(), kExpected, false)),
                         ClipCaseName);

}  // namespace
}  // namespace vindra::test
