// The picture of one crack in the pane: a star of jagged rays from a crushed point, joined by
// rings of short cracks between them, white with a faint shadow edge on a transparent ground.
#pragma once

#include <cstdint>

#include "engine/image/Image.h"

namespace vindra {

// Every seed gives a different star; the same seed the same one.
Image DrawStarCrack(uint32_t seed, int size = 256);

}  // namespace vindra
