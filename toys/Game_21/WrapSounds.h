// The sounds only the bubble field and the breakables play: three bubble-wrap pops and the
// crate's wooden crash.
#pragma once

#include <vector>

#include "engine/audio/ClipRecipe.h"

namespace vindra::game21 {

// "wrap_pop_1" to "wrap_pop_3", then "wood_crash".
std::vector<ClipRecipe> WrapSounds();

}  // namespace vindra::game21
