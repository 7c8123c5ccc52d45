// The mixer's seven icons, white on transparent: what each loop sounds like at a glance.
#pragma once

#include "engine/image/Image.h"

namespace vindra::game16 {

Image DrawSeaIcon(int size);
Image DrawRainIcon(int size);
Image DrawFireIcon(int size);
Image DrawRiverIcon(int size);
Image DrawBirdIcon(int size);
Image DrawStarIcon(int size);
Image DrawKeyboardIcon(int size);

}  // namespace vindra::game16
