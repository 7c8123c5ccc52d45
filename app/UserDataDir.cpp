// Finding the player's data directory.
#include "app/UserDataDir.h"

#include <cstdlib>
#include <filesystem>

namespace vindra {

// Builds the path from the environment without creating it; an empty variable counts as unset, and
// without HOME the path starts at the current directory.
std::string UserDataDir() {
  namespace fs = std::filesystem;
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  fs::path base = xdg && *xdg ? fs::path(xdg) : fs::path(home && *home ? home : ".") / ".local" / "share";
  return (base / "vindra3d").string();
}

}  // namespace vindra
