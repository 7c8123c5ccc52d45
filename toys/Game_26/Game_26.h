// The toy's entry in the build list: its scene, its name on the home menu and its icon.
#pragma once

#include "toys/Kit/ToyEntry.h"

namespace vindra {

ToyEntry Game_26Toy();

}  // namespace vindra
