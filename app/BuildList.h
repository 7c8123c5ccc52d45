// The build list: every scene the app can load, by number and name.
#pragma once

#include <vector>

#include "engine/core/SceneManager.h"

namespace vindra {

std::vector<SceneEntry> MakeBuildList();

}  // namespace vindra
