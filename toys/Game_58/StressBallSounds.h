// The sound only the stress ball plays: a soft rubbery squish.
#pragma once

#include <vector>

#include "engine/audio/ClipRecipe.h"

namespace vindra {

std::vector<ClipRecipe> StressBallClips();

}  // namespace vindra
