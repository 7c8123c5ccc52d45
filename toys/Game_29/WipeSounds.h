// The sound only the glass-wiping toy plays: a soft sparkle when the pane is wiped clean.
#pragma once

#include <vector>

#include "engine/audio/ClipRecipe.h"

namespace vindra {

std::vector<ClipRecipe> WipeSounds();

}  // namespace vindra
