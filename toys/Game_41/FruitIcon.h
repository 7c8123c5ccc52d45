// The fruit toy's picture: a cucumber cut into rounds under a chef's knife, white on transparent,
// for its home card and its counter.
#pragma once

#include "engine/image/Image.h"

namespace vindra {

Image DrawFruitIcon(int size);

}  // namespace vindra
