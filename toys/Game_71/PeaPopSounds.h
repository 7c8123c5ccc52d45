// The sounds only the pea pods play: two wet little pops, one higher than the other.
#pragma once

#include <vector>

#include "engine/audio/ClipRecipe.h"

namespace vindra {

std::vector<ClipRecipe> PeaPopClips();

}  // namespace vindra
