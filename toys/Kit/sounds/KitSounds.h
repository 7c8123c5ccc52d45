// The Kit's sound library: the taps, breaks, loops and xylophone bars that several toys play,
// registered by the app for every run. A sound only one toy plays belongs in that toy's entry.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/ClipRecipe.h"

namespace vindra {

// Every recipe, in a fixed order: one-shots, xylophone bars, then loops.
std::vector<ClipRecipe> KitSounds();

// The xylophone's bars: two octaves of C major, C5 to C7, named "xylo_C5" and so on.
struct XylophoneNote {
  std::string clipName;
  float frequencyHz = 0;  // equal temperament, A4 = 440 Hz
};
const std::vector<XylophoneNote>& XylophoneNotes();

}  // namespace vindra
