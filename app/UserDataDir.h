// The player's own data directory: $XDG_DATA_HOME/vindra3d, else ~/.local/share/vindra3d.
#pragma once

#include <string>

namespace vindra {

std::string UserDataDir();

}  // namespace vindra
