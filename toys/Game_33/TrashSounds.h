// The sound only the paper-ball toy plays: a soft two-note chime for a ball in the bin.
#pragma once

#include <vector>

#include "engine/audio/ClipRecipe.h"

namespace vindra {

std::vector<ClipRecipe> TrashClips();

}  // namespace vindra
