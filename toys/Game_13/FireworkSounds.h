// The sounds only the fireworks toy plays: the bang of a burst and the fizz of the lit fuse.
#pragma once

#include <vector>

#include "engine/audio/ClipRecipe.h"

namespace vindra {

std::vector<ClipRecipe> FireworkSounds();

}  // namespace vindra
