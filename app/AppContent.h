// What a run of the app can show: the build list of scenes and the toys the home menu offers.
#pragma once

#include <vector>

#include "engine/core/SceneManager.h"
#include "toys/Kit/ToyEntry.h"
#include "ui/ToyCatalog.h"

namespace vindra {

struct AppContent {
  std::vector<SceneEntry> scenes;  // 0 the boot scene, 1 the home menu, then the toys
  std::vector<ToyInfo> toys;
};

// The shell's scenes followed by `toys`, each toy's scene named after its module.
AppContent MakeAppContent(std::vector<ToyEntry> toys);

}  // namespace vindra
