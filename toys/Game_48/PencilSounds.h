// The pencil sharpener's own sounds: the woody rasp of the blade, a loop heard while it bites, and
// the bright little pop of a used-up stub let go.
#pragma once

#include <vector>

#include "engine/audio/ClipRecipe.h"

namespace vindra {

// "pencil_shave" (a loop) and "pencil_done".
std::vector<ClipRecipe> PencilSounds();

}  // namespace vindra
