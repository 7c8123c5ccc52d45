// The shredder toy's own sounds: paper and card torn up by the blades, and a can crunched.
#pragma once

#include <vector>

#include "engine/audio/ClipRecipe.h"

namespace vindra {

std::vector<ClipRecipe> ShredSounds();

}  // namespace vindra
