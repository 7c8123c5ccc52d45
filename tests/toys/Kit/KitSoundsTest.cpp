// The Kit's sound library: exactly the expected clips, each gentle, audible, the expected length,
// repeatable, and loops that join without a click.
#include <gtest/gtest.h>

#include "support/ClipChecks.h"
#include "toys/Kit/sounds/KitSounds.h"

namespace vindra::test {
namespace {

// Tabulates the shortest and longest length in seconds allowed for each clip and whether it loops,
// with one entry added per xylophone note. The same table is checked against the library as a
// whole and then feeds the suites that test clips one by one.
std::vector<ClipExpectation> KitExpectations() {
  std::vector<ClipExpectation> expected = {
      {"click", 0.03, 0.15, false},
      {"pop", 0.05, 0.25, false},
      {"balloon_pop", 0.15, 0.5, false},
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
      {"rain", 20, 30, true},
      {"sea", 20, 30, true},
      {"river", 20, 30, true},
      {"fire", 20, 30, true},
      {"birds", 20, 30, true},
      {"night_stars", 20, 30, true},
      {"keyboard_typing", 20, 30, true},
      {"squish_loop", 1, 6, true},
  };
  for (const XylophoneNote& note : XylophoneNotes()) expected.push_back({note.clipName, 0.5, 2.0, false});
  return expected;
}

// Works in both directions: a clip added to the library needs an entry in the table, and an entry
// needs its clip.
TEST(KitSounds, HoldsExactlyTheExpectedClips) { EXPECT_TRUE(HoldsExactly(KitSounds(), KitExpectations())); }

// The case lists are built while GoogleTest registers its tests, before the first one runs.
// Without a last argument the list takes in one-shots and loops alike; the two suites below pass
// the loop flag to pick one kind.
INSTANTIATE_TEST_SUITE_P(Kit, EveryClip, testing::ValuesIn(ClipCases(KitSounds(), KitExpectations())), ClipCaseName);
INSTANTIATE_TEST_SUITE_P(Kit, EveryOneShot, testing::ValuesIn(ClipCases(KitSounds(), KitExpectations(), false)),
                         ClipCaseName);
INSTANTIATE_TEST_SUITE_P(Kit, EveryLoop, testing::ValuesIn(ClipCases(KitSounds(), KitExpectations(), true)),
                         ClipCaseName);

}  // namespace
}  // namespace vindra::test
