// The puzzle's own sound: two wooden tiles knocking.
#pragma once

#include <vector>

#include "engine/audio/ClipRecipe.h"

namespace vindra {

std::vector<ClipRecipe> PuzzleSounds();

}  // namespace vindra
