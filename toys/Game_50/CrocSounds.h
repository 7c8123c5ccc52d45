// The crocodile's own sounds: a tooth going down and the bite.
#pragma once

#include <vector>

#include "engine/audio/ClipRecipe.h"

namespace vindra {

std::vector<ClipRecipe> CrocSounds();

}  // namespace vindra
