// The library of synthesised clips: each recipe is a name and a deterministic synthesis.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace vindra {

struct ClipRecipe {
  std::string name;
  bool loop = false;
  std::function<std::vector<float>()> synthesise;  // mono samples at AudioClip::kSampleRate
};

// Every recipe, in a fixed order: one-shots, xylophone bars, then loops.
const std::vector<ClipRecipe>& ClipRecipes();
// Null for an unknown name.
const ClipRecipe* FindClipRecipe(std::string_view name);
// Runs the recipe; the same recipe always gives the same samples.
AudioClip Synthesise(const ClipRecipe& recipe);

// The xylophone's bars: two octaves of C major, C5 to C7, named "xylo_C5" and so on.
struct XylophoneNote {
  std::string clipName;
  float frequencyHz = 0;  // equal temperament, A4 = 440 Hz
};
const std::vector<XylophoneNote>& XylophoneNotes();

}  // namespace vindra
