// The sounds the shell itself plays (the home menu's heart button), registered by the app for every run.
#pragma once

#include <vector>

#include "engine/audio/ClipRecipe.h"

namespace vindra {

std::vector<ClipRecipe> ShellSounds();

}  // namespace vindra
