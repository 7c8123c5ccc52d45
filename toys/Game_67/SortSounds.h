// The colour row's own sound: the chime of a solved row.
#pragma once

#include <vector>

#include "engine/audio/ClipRecipe.h"

namespace vindra {

std::vector<ClipRecipe> SortSounds();

}  // namespace vindra
