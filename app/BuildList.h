// The toys built into the vindra executable.
#pragma once

#include <vector>

#include "app/AppContent.h"

namespace vindra {

std::vector<ToyEntry> AllToys();

}  // namespace vindra
