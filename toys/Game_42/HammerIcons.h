// The hammer toy's home card icon.
#pragma once

#include "engine/image/Image.h"

namespace vindra {

// A hammer raised over a nail standing out of a plank.
Image DrawHammerCard(int size);

}  // namespace vindra
