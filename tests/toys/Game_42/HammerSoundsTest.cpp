// The hammer's own sounds: exactly the strikes and the knock, each gentle and the expected length,
// and the strikes growing deeper as the nail goes in.
#include <gtest/gtest.h>

#include "support/ClipChecks.h"
#include "toys/Game_42/HammerSounds.h"

namespace vindra::test {
namespace {

const std::vector<ClipExpectation> kExpected = {{"nail_strike_0", 0.2, 0.8, false},
                                                {"nail_strike_1", 0.2, 0.8, false},
                                                {"nail_strike_2", 0.2, 0.8, false},
                                                {"wood_knock", 0.1, 0.5, false}};

TEST(HammerSounds, HoldsExactlyTheExpectedClips) { EXPECT_TRUE(HoldsExactly(HammerSounds(), kExpected)); }

// The first blow (clip 2) rings highest; the one that seats the nail (clip 0) lowest.
TEST(HammerSounds, StrikesRingLowerAsTheNailGoesIn) {
  const std::vector<ClipRecipe> clips = HammerSounds();
  double previous = 1e9;
  for (int height = 2; height >= 0; --height) {
    const AudioClip clip = Synthesise(clips[static_cast<size_t>(height)]);
    const double ring = StrongestFrequency(clip.samples, AudioClip::kSampleRate, 1000, 4000);
    EXPECT_LT(ring, previous) << "nail_strike_" << height;
    previous = ring;
  }
}

INSTANTIATE_TEST_SUITE_P(Hammer, EveryClip, testing::ValuesIn(ClipCases(HammerSounds(), kExpected)), ClipCaseName);
INSTANTIATE_TEST_SUITE_P(Hammer, EveryOneShot, testing::ValuesIn(ClipCases(HammerSounds(), kExpected, false)),
                         ClipCaseName);

}  // namespace
}  // namespace vindra::test
