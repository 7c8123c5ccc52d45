// The synthesised library: every clip is gentle, audible, the expected length, repeatable, and
// loops join without a click.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>

#include "engine/audio/ClipRecipes.h"
#include "tests/audio/SignalChecks.h"

namespace vindra {
namespace {

// Synthesises every recipe in the library and checks the result against a table of length ranges
// and loop flags. The first test ties the table to the library, so adding or renaming a clip means
// updating both, xylophone bars excepted. The remaining checks run once per recipe through
// EveryClip, which holds the recipe and a freshly made clip. Two derived suites add checks that
// suit only one kind: a quiet ending for one-shots and a smooth seam for loops.
struct ClipExpectation {
  const char* name;
  double minSeconds, maxSeconds;
  bool loop;
};

// Every clip but the xylophone bars, whose names come from XylophoneNotes.
constexpr ClipExpectation kClips[] = {
    {"click", 0.03, 0.15, false},
    {"pop", 0.05, 0.25, false},
    {"bubble_pop", 0.05, 0.25, false},
    {"pen_click", 0.05, 0.25, false},
    {"thud", 0.1, 0.5, false},
    {"nail_hit", 0.2, 0.8, false},
    {"spring", 0.3, 1.0, false},
    {"crack", 0.1, 0.5, false},
    {"glass_shatter", 0.5, 1.5, false},
    {"porcelain_shatter", 0.4, 1.5, false},
    {"knife_slice", 0.2, 0.6, false},
    {"whoosh", 0.25, 0.8, false},
    {"squish", 0.15, 0.6, false},
    {"rain", 3, 12, true},
    {"sea", 5, 16, true},
    {"river", 3, 12, true},
    {"fire", 3, 12, true},
    {"birds", 4, 16, true},
    {"night_stars", 4, 16, true},
    {"keyboard_typing", 3, 12, true},
    {"squish_loop", 1, 6, true},
};

// As a linear level, 10^(-3/20) is about 0.7079; rounding up leaves room for a clip that peaks at
// exactly -3 dB.
constexpr float kMaxPeak = 0.708f;  // -3 dBFS
constexpr float kMinPeak = 0.1f;    // -20 dBFS: clearly audible

// A name missing from the table is taken for a xylophone bar and gets the bar limits, with no
// error here. It is the comparison of name sets below that exposes an unknown clip.
ClipExpectation ExpectationFor(const std::string& name) {
  for (const ClipExpectation& clip : kClips)
    if (name == clip.name) return clip;
  return {"xylophone bar", 0.5, 2.0, false};
}

TEST(ClipLibrary, HoldsExactlyTheExpectedClips) {
  std::set<std::string> expected;
  for (const ClipExpectation& clip : kClips) expected.insert(clip.name);
  for (const XylophoneNote& note : XylophoneNotes()) expected.insert(note.clipName);
  std::set<std::string> actual;
  for (const ClipRecipe& recipe : ClipRecipes()) actual.insert(recipe.name);
  EXPECT_EQ(actual, expected);
  // A set drops duplicates, so a repeated name would pass the comparison above and show only as a
  // difference in size.
  EXPECT_EQ(actual.size(), ClipRecipes().size()) << "a name appears twice";
  EXPECT_EQ(FindClipRecipe("no_such_clip"), nullptr);
}

class EveryClip : public testing::TestWithParam<const ClipRecipe*> {
 protected:
  // The recipe must stay declared before the clip: members are initialised in declaration order,
  // and the clip is made from the recipe.
  const ClipRecipe& recipe = *GetParam();
  const AudioClip clip = Synthesise(recipe);
};

TEST_P(EveryClip, IsMonoAtTheLibraryRateAndNamed) {
  EXPECT_EQ(clip.name, recipe.name);
  EXPECT_EQ(clip.channels, 1);
  EXPECT_EQ(clip.sampleRate, 44100);
  EXPECT_EQ(clip.loop, recipe.loop);
}

TEST_P(EveryClip, HasTheExpectedLengthAndKind) {
  const ClipExpectation expected = ExpectationFor(recipe.name);
  EXPECT_GE(clip.LengthSeconds(), expected.minSeconds);
  EXPECT_LE(clip.LengthSeconds(), expected.maxSeconds);
  EXPECT_EQ(recipe.loop, expected.loop);
}

TEST_P(EveryClip, IsFiniteAudibleAndNeverLouderThanMinus3Db) {
  // A NaN would make the peak comparisons below meaningless, so the test ends here if a sample is
  // not finite.
  ASSERT_TRUE(std::all_of(clip.samples.begin(), clip.samples.end(), [](float s) { return std::isfinite(s); }));
  EXPECT_LE(test::Peak(clip.samples), kMaxPeak);
  EXPECT_GE(test::Peak(clip.samples), kMinPeak);
}

// Samples must match exactly, with no tolerance, so a recipe may not depend on the time, a varying
// seed or state left by an earlier run.
TEST_P(EveryClip, IsTheSameEachTimeItIsMade) { EXPECT_EQ(Synthesise(recipe).samples, clip.samples); }

// Deriving shares the fixture but not its tests, so the general checks still run only once per
// clip.
class EveryOneShot : public EveryClip {};

TEST_P(EveryOneShot, HasDiedAwayBeforeItsEnd) {
  // The last 20 ms are at least 30 dB under the peak: the sound was not cut short by its length.
  const size_t tail = 882;
  // At 44100 Hz, 882 samples are 20 ms. The clip must be at least that long for the subtraction to
  // stay in range; the shortest length the table allows is 30 ms.
  const std::vector<float> end(clip.samples.end() - tail, clip.samples.end());
  // 30 dB down is a factor of 10^(-30/20), about 0.0316: a clip that peaks at 0.7 may have a tail
  // RMS of at most about 0.022.
  EXPECT_LE(test::Rms(end), test::Peak(clip.samples) * 0.0316f);
}

class EveryLoop : public EveryClip {};

TEST_P(EveryLoop, JoinsWithoutAClick) { EXPECT_TRUE(test::JoinsSeamlessly(clip.samples)); }

// No argument selects every recipe, false the one-shots and true the loops. The test on loop asks
// whether a value was given, not whether it is true. The pointers refer to the library's own
// entries, which must stay in place until the tests have run.
std::vector<const ClipRecipe*> Recipes(std::optional<bool> loop = std::nullopt) {
  std::vector<const ClipRecipe*> chosen;
  for (const ClipRecipe& recipe : ClipRecipes())
    if (!loop || recipe.loop == *loop) chosen.push_back(&recipe);
  return chosen;
}

// Clip names double as test names, so they must keep to letters, digits and underscores.
std::string RecipeName(const testing::TestParamInfo<const ClipRecipe*>& info) { return info.param->name; }

INSTANTIATE_TEST_SUITE_P(Library, EveryClip, testing::ValuesIn(Recipes()), RecipeName);
INSTANTIATE_TEST_SUITE_P(Library, EveryOneShot, testing::ValuesIn(Recipes(false)), RecipeName);
INSTANTIATE_TEST_SUITE_P(Library, EveryLoop, testing::ValuesIn(Recipes(true)), RecipeName);

}  // namespace
}  // namespace vindra
