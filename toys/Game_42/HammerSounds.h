// The hammer toy's own sounds: three nail strikes, brightest while the nail still stands high and
// deepest as it seats, and the knock of the hammer on bare wood.
#pragma once

#include <vector>

#include "engine/audio/ClipRecipe.h"

namespace vindra {

// "nail_strike_0" to "nail_strike_2" (the hammer's audioNails, in that order) and "wood_knock".
std::vector<ClipRecipe> HammerSounds();

}  // namespace vindra
