// The hammer toy's icons: its home card and the little nail of its counter.
#pragma once

#include "engine/image/Image.h"

namespace vindra {

// A hammer raised over a nail standing out of a plank.
Image DrawHammerCard(int size);
// A nail seen from the side, head up.
Image DrawNailIcon(int size);

}  // namespace vindra
