// The sounds only the aquarium plays: two soft underwater blubs for a startled fish.
#pragma once

#include <vector>

#include "engine/audio/ClipRecipe.h"

namespace vindra {

std::vector<ClipRecipe> AquariumClips();

}  // namespace vindra
