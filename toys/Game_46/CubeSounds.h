// The fidget cube's own sounds: a voice for every control on its faces.
#pragma once

#include <vector>

#include "engine/audio/ClipRecipe.h"

namespace vindra {

// One-shots first, then the loops the ratchet knob and the two dials run while they turn.
std::vector<ClipRecipe> CubeSounds();

}  // namespace vindra
