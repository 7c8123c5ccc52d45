// The light-bulb toy's own sound: a bulb's pop and the tinkle of its glass.
#pragma once

#include <vector>

#include "engine/audio/ClipRecipe.h"

namespace vindra {

std::vector<ClipRecipe> BulbSounds();

}  // namespace vindra
