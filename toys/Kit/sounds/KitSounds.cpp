// The Kit's recipe table and the xylophone's scale.
#include "toys/Kit/sounds/KitSounds.h"

#include <cmath>

#include "toys/Kit/sounds/RecipeSynths.h"

namespace vindra {
namespace {

std::vector<XylophoneNote> BuildXylophoneNotes() {
  // The letters start at C, not A, because one degree index reads both this string and the
  // semitone steps below; keep the two in step.
  constexpr const char* kLetters = "CDEFGAB";
  constexpr int kMajorSteps[] = {0, 2, 4, 5, 7, 9, 11};
  constexpr int kMidiC5 = 72, kMidiA4 = 69;
  std::vector<XylophoneNote> notes;
  for (int octave = 5; octave <= 7; ++octave) {
    // The extra condition ends the top octave after its C, giving 7 + 7 + 1 = 15 bars.
    for (int degree = 0; degree < 7 && !(octave == 7 && degree > 0); ++degree) {
      const int midi = kMidiC5 + 12 * (octave - 5) + kMajorSteps[degree];
      // Twelve semitones double the frequency: C5 is note 72, three above A4, so 440 * 2^(3/12)
      // gives about 523.3 Hz.
      const float frequency = 440.0f * std::pow(2.0f, float(midi - kMidiA4) / 12.0f);
      notes.push_back({"xylo_" + std::string(1, kLetters[degree]) + std::to_string(octave), frequency});
    }
  }
  return notes;
}

}  // namespace

const std::vector<XylophoneNote>& XylophoneNotes() {
  // Built on the first call and kept until the program ends, so callers may hold the returned
  // reference.
  static const std::vector<XylophoneNote> notes = BuildXylophoneNotes();
  return notes;
}

std::vector<ClipRecipe> KitSounds() {
  using namespace recipes;
  std::vector<ClipRecipe> table = {
      {"click", false, Click},
      {"pop", false, Pop},
      {"balloon_pop", false, BalloonPop},
      {"pen_click", false, PenClick},
      {"thud", false, Thud},
      {"nail_hit", false, NailHit},
      {"spring", false, Spring},
      {"crack", false, Crack},
      {"glass_shatter", false, GlassShatter},
      {"porcelain_shatter", false, PorcelainShatter},
      {"knife_slice", false, KnifeSlice},
      {"whoosh", false, Whoosh},
      {"squish", false, Squish},
  };
  // The lambda copies the frequency, so a recipe doesn't depend on the note it came from.
  for (const XylophoneNote& note : XylophoneNotes())
    table.push_back({note.clipName, false, [f = note.frequencyHz] { return XylophoneBar(f); }});
  // Kept apart from the one-shots so that they can be appended after the bars.
  const std::vector<ClipRecipe> loops = {
      {"rain", true, Rain},
      {"sea", true, Sea},
      {"river", true, River},
      {"fire", true, Fire},
      {"birds", true, Birds},
      {"night_stars", true, NightStars},
      {"keyboard_typing", true, KeyboardTyping},
      {"squish_loop", true, SquishLoop},
  };
  table.insert(table.end(), loops.begin(), loops.end());
  return table;
}

}  // namespace vindra
