// The fruit toy's own sounds: the juicy chop of a slice and the little chime of a finished fruit.
#pragma once

#include <vector>

#include "engine/audio/ClipRecipe.h"

namespace vindra {

std::vector<ClipRecipe> FruitSounds();

}  // namespace vindra
