// The fog on the pane: soft, uneven mist with beads of condensation and a few clear runs left by
// drops that trickled down, the view faintly showing through.
#pragma once

#include <cstdint>

#include "engine/image/Image.h"

namespace vindra {

Image DrawFog(int width, int height, uint32_t seed);

}  // namespace vindra
