// The toy's entry in the build list: its scene, its name on the home menu, its icon and its sound.
#pragma once

#include "toys/Kit/ToyEntry.h"

namespace vindra {

ToyEntry Game_34Toy();

}  // namespace vindra
