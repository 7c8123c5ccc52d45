// The toy's entry in the build list: its scene, its name on the home menu and its icon.
#pragma once

#include "app/AppContent.h"

namespace vindra {

ToyEntry Game_63Toy();

}  // namespace vindra
