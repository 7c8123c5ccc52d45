// The sound only the broken-glass toy plays: a pane cracking under the finger.
#pragma once

#include <vector>

#include "engine/audio/ClipRecipe.h"

namespace vindra {

std::vector<ClipRecipe> PaneSounds();

}  // namespace vindra
