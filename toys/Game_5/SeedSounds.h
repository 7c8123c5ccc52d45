// The seed toy's own sounds: a seed plucked from the flesh, a soft wet pluck, and the jaws' click.
#pragma once

#include <vector>

#include "engine/audio/ClipRecipe.h"

namespace vindra {

// "seed_pluck" and "jaw_snap".
std::vector<ClipRecipe> SeedSounds();

}  // namespace vindra
