// The sound only the domino run plays: a small wooden clack.
#pragma once

#include <vector>

#include "engine/audio/ClipRecipe.h"

namespace vindra {

std::vector<ClipRecipe> DominoClips();

}  // namespace vindra
