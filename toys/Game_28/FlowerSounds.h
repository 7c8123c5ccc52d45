// The flower's own sound: a petal plucked.
#pragma once

#include <vector>

#include "engine/audio/ClipRecipe.h"

namespace vindra {

std::vector<ClipRecipe> FlowerSounds();

}  // namespace vindra
