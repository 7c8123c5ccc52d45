// The switch board's own sounds.
#pragma once

#include <vector>

#include "engine/audio/ClipRecipe.h"

namespace vindra {

std::vector<ClipRecipe> SwitchSounds();

}  // namespace vindra
