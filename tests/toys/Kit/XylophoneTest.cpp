// The xylophone's bars: a major scale over two octaves, each bar sounding its own note.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "support/SignalChecks.h"
#include "toys/Kit/sounds/KitSounds.h"

namespace vindra {
namespace {

// Checks the scale as a table of names and frequencies, then synthesises the clip of each note and
// measures what it really sounds. Intervals are compared in cents, 1200 to the octave, so that one
// tolerance means the same for low and high bars.
double CentsBetween(double a, double b) { return 1200.0 * std::log2(a / b); }

TEST(XylophoneNotes, AreTwoOctavesOfCMajorFromC5) {
  const std::vector<XylophoneNote>& notes = XylophoneNotes();
  // Two octaves of seven degrees and the closing C make 15.
  ASSERT_EQ(notes.size(), 15u);
  EXPECT_EQ(notes.front().clipName, "xylo_C5");
  EXPECT_EQ(notes[4].clipName, "xylo_G5");
  EXPECT_EQ(notes.back().clipName, "xylo_C7");
  EXPECT_NEAR(notes.front().frequencyHz, 523.25f, 0.01f);
  constexpr int kMajorSteps[] = {2, 2, 1, 2, 2, 2, 1};  // semitones between neighbouring degrees
  for (size_t i = 1; i < notes.size(); ++i) {
    // The steps repeat every seven notes: i = 3 takes step 1, a semitone of 100 cents, and i = 8
    // starts again at the first.
    EXPECT_NEAR(CentsBetween(notes[i].frequencyHz, notes[i - 1].frequencyHz), 100.0 * kMajorSteps[(i - 1) % 7], 0.1)
        << notes[i].clipName;
  }
}

class XylophoneBar : public testing::TestWithParam<XylophoneNote> {};

TEST_P(XylophoneBar, StrongestPartialIsTheNote) {
  const XylophoneNote& note = GetParam();
  const std::vector<ClipRecipe> library = KitSounds();
  const auto recipe =
      std::find_if(library.begin(), library.end(), [&](const ClipRecipe& r) { return r.name == note.clipName; });
  ASSERT_NE(recipe, library.end());
  const AudioClip clip = Synthesise(*recipe);
  const double strongest = test::StrongestFrequency(clip.samples, clip.sampleRate, note.frequencyHz / 2.5,
                                                    std::min(note.frequencyHz * 8.0, 20000.0));
  // Three cents at C5 are about 0.9 Hz.
  EXPECT_NEAR(CentsBetween(strongest, note.frequencyHz), 0.0, 3.0) << "strongest at " << strongest << " Hz";
}

// The clip name ends the test's name, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Scale, XylophoneBar, testing::ValuesIn(XylophoneNotes()),
                         [](const testing::TestParamInfo<XylophoneNote>& info) { return info.param.clipName; });

}  // namespace
}  // namespace vindra
