// A synthesised clip's recipe: its name and a deterministic synthesis, kept by the code that plays
// the clip and registered with the clip cache.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace vindra {

struct ClipRecipe {
  std::string name;
  bool loop = false;
  std::function<std::vector<float>()> synthesise;  // mono samples at AudioClip::kSampleRate
};

// Runs the recipe; the same recipe always gives the same samples.
AudioClip Synthesise(const ClipRecipe& recipe);

}  // namespace vindra
