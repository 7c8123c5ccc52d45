// The pencil sharpener's icon, on its home card and its counter.
#pragma once

#include "engine/image/Image.h"

namespace vindra {

// A pencil slanting up to its point.
Image DrawPencilIcon(int size);

}  // namespace vindra
