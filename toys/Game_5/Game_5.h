// The toy's entry in the build list: its scene, its name on the home menu, its icon and sounds.
#pragma once

#include "toys/Kit/ToyEntry.h"

namespace vindra {

ToyEntry Game_5Toy();

}  // namespace vindra
