// The butter toy's own sounds: three smears of a knife spreading butter on toast.
#pragma once

#include <vector>

#include "engine/audio/ClipRecipe.h"

namespace vindra {

std::vector<ClipRecipe> ButterSounds();

}  // namespace vindra
