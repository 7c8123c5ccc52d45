// The two cues only the breathing guide plays: a bright, rising one to breathe in and a low,
// falling one to breathe out.
#pragma once

#include <vector>

#include "engine/audio/ClipRecipe.h"

namespace vindra {

std::vector<ClipRecipe> BreathSounds();

}  // namespace vindra
