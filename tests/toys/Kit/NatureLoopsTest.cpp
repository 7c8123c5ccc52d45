// The mixer's seven nature loops as a listener hears them: long enough not to be heard coming
// round, each with a length of its own, matched in loudness, with no moment that jumps out and
// no harsh hiss.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "support/ListeningChecks.h"
#include "support/SignalChecks.h"
#include "toys/Kit/sounds/KitSounds.h"

namespace vindra::test {
namespace {

constexpr const char* kNatureLoops[] = {"sea", "rain", "fire", "river", "birds", "night_stars", "keyboard_typing"};
constexpr double kLoudnessLufs = -24;

AudioClip Loop(const std::string& name) {
  const std::vector<ClipRecipe> library = KitSounds();
  const auto recipe = std::find_if(library.begin(), library.end(), [&](const ClipRecipe& r) { return r.name == name; });
  return recipe == library.end() ? AudioClip{} : Synthesise(*recipe);
}

class NatureLoop : public testing::TestWithParam<const char*> {
 protected:
  const AudioClip clip = Loop(GetParam());
  const double loudness = IntegratedLoudness(clip.samples, clip.sampleRate);
};

TEST_P(NatureLoop, RunsOverTwentySecondsWithNoStretchComingBackSooner) {
  EXPECT_GE(clip.LengthSeconds(), 20.0);
  const Repeat repeat = StrongestRepeat(clip.samples, clip.sampleRate, 1.0);
  EXPECT_LT(repeat.correlation, 0.3) << "comes back after " << repeat.lagSeconds << " s";
}

TEST_P(NatureLoop, SoundsAsLoudAsTheOthers) { EXPECT_NEAR(loudness, kLoudnessLufs, 1.0); }

TEST_P(NatureLoop, HasNoMomentOrClickThatJumpsOut) {
  EXPECT_LE(LoudestMomentary(clip.samples, clip.sampleRate) - loudness, 6.5);
  EXPECT_LE(20 * std::log10(Peak(clip.samples)) - loudness, 18.0);
}

TEST_P(NatureLoop, IsSoftRatherThanHissy) { EXPECT_LT(EnergyShareAbove(clip.samples, clip.sampleRate, 6000), 0.05); }

INSTANTIATE_TEST_SUITE_P(Mixer, NatureLoop, testing::ValuesIn(kNatureLoops));

// Equal lengths would bring the whole mix round together.
TEST(NatureLoops, EachHasALengthOfItsOwn) {
  std::set<size_t> lengths;
  for (const char* name : kNatureLoops) lengths.insert(Loop(name).samples.size());
  EXPECT_EQ(lengths.size(), std::size(kNatureLoops));
}

}  // namespace
}  // namespace vindra::test
