// The balloon pump's own sound: the air of a stroke.
#pragma once

#include <vector>

#include "engine/audio/ClipRecipe.h"

namespace vindra {

// "pump_air": half a second of air pushed through the hose into the balloon.
std::vector<ClipRecipe> PumpSounds();

}  // namespace vindra
