// The tray's own sounds: steel balls knocking, and a ball dropping into a hole.
#pragma once

#include <vector>

#include "engine/audio/ClipRecipe.h"

namespace vindra {

std::vector<ClipRecipe> BallSounds();

}  // namespace vindra
