// The light-bulb toy's picture: a bulb with a few rays, white on transparent, for its home card and
// its counter.
#pragma once

#include "engine/image/Image.h"

namespace vindra {

Image DrawBulbIcon(int size);

}  // namespace vindra
