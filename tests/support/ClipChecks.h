// What every synthesised clip must be, as parameterised suites over a library of recipes: mono at
// the library rate, the expected length and kind, finite, audible and gentle, the same each time;
// one-shots die away before their end, loops join without a click. Include this header in one
// test file of an executable and instantiate the suites there from ClipCases.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/ClipRecipe.h"
#include "support/SignalChecks.h"

namespace vindra::test {

struct ClipExpectation {
  std::string name;
  double minSeconds, maxSeconds;
  bool loop;
};

struct ClipCase {
  ClipRecipe recipe;
  ClipExpectation expected;
};
inline void PrintTo(const ClipCase& c, std::ostream* out) { *out << c.recipe.name; }
inline std::string ClipCaseName(const testing::TestParamInfo<ClipCase>& info) { return info.param.recipe.name; }

// One case per recipe of `library` that has an expectation (only loops or only one-shots when
// `loop` is given); HoldsExactly tells whether every recipe has one.
inline std::vector<ClipCase> ClipCases(const std::vector<ClipRecipe>& library,
                                       const std::vector<ClipExpectation>& expectations,
                                       std::optional<bool> loop = std::nullopt) {
  std::vector<ClipCase> cases;
  for (const ClipRecipe& recipe : library) {
    const auto expected = std::find_if(expectations.begin(), expectations.end(),
                                       [&](const ClipExpectation& e) { return e.name == recipe.name; });
    if (expected != expectations.end() && (!loop || recipe.loop == *loop)) cases.push_back({recipe, *expected});
  }
  return cases;
}

// The library holds exactly the expected names, each once.
inline testing::AssertionResult HoldsExactly(const std::vector<ClipRecipe>& library,
                                             const std::vector<ClipExpectation>& expectations) {
  std::set<std::string> expected, actual;
  for (const ClipExpectation& e : expectations) expected.insert(e.name);
  for (const ClipRecipe& recipe : library) actual.insert(recipe.name);
  if (actual != expected) return testing::AssertionFailure() << "the library's names differ from the expected ones";
  if (actual.size() != library.size()) return testing::AssertionFailure() << "a name appears twice";
  return testing::AssertionSuccess();
}

constexpr float kMaxClipPeak = 0.708f;  // -3 dBFS
constexpr float kMinClipPeak = 0.1f;    // -20 dBFS: clearly audible

class EveryClip : public testing::TestWithParam<ClipCase> {
 protected:
  const ClipRecipe& recipe = GetParam().recipe;
  const ClipExpectation& expected = GetParam().expected;
  const AudioClip clip = Synthesise(recipe);
};

TEST_P(EveryClip, IsMonoAtTheLibraryRateAndNamed) {
  EXPECT_EQ(clip.name, recipe.name);
  EXPECT_EQ(clip.channels, 1);
  EXPECT_EQ(clip.sampleRate, 44100);
  EXPECT_EQ(clip.loop, recipe.loop);
}

TEST_P(EveryClip, HasTheExpectedLengthAndKind) {
  EXPECT_GE(clip.LengthSeconds(), expected.minSeconds);
  EXPECT_LE(clip.LengthSeconds(), expected.maxSeconds);
  EXPECT_EQ(recipe.loop, expected.loop);
}

TEST_P(EveryClip, IsFiniteAudibleAndNeverLouderThanMinus3Db) {
  ASSERT_TRUE(std::all_of(clip.samples.begin(), clip.samples.end(), [](float s) { return std::isfinite(s); }));
  EXPECT_LE(Peak(clip.samples), kMaxClipPeak);
  EXPECT_GE(Peak(clip.samples), kMinClipPeak);
}

TEST_P(EveryClip, IsTheSameEachTimeItIsMade) { EXPECT_EQ(Synthesise(recipe).samples, clip.samples); }

class EveryOneShot : public EveryClip {};

TEST_P(EveryOneShot, HasDiedAwayBeforeItsEnd) {
  // The last 20 ms are at least 30 dB under the peak: the sound was not cut short by its length.
  const size_t tail = 882;
  const std::vector<float> end(clip.samples.end() - tail, clip.samples.end());
  EXPECT_LE(Rms(end), Peak(clip.samples) * 0.0316f);
}

class EveryLoop : public EveryClip {};

TEST_P(EveryLoop, JoinsWithoutAClick) { EXPECT_TRUE(JoinsSeamlessly(clip.samples)); }

// A library of one-shots only instantiates no loop suite.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(EveryLoop);

}  // namespace vindra::test
