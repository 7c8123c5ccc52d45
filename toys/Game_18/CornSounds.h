// The corn toy's own sounds: a kernel's crisp little pop and the husk's rustle as it comes away.
#pragma once

#include <vector>

#include "engine/audio/ClipRecipe.h"

namespace vindra {

// "kernel_pop" and "husk_rustle".
std::vector<ClipRecipe> CornSounds();

}  // namespace vindra
