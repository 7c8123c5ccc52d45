// The toy's entry in the build list: its scene, its name on the home menu, its icon and cues.
#pragma once

#include "toys/Kit/ToyEntry.h"

namespace vindra {

ToyEntry Game_37Toy();

}  // namespace vindra
