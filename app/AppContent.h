// What a run of the app can show and play: the build list of scenes, the toys the home menu
// offers and the recipes of every sound they use.
#pragma once

#include <vector>

#include "engine/audio/ClipRecipe.h"
#include "engine/core/SceneManager.h"
#include "toys/Kit/ToyEntry.h"
#include "ui/ToyCatalog.h"

namespace vindra {

struct AppContent {
  std::vector<SceneEntry> scenes;  // 0 the boot scene, 1 the home menu, then the toys
  std::vector<ToyInfo> toys;
  std::vector<ClipRecipe> clips;  // the shell's, the Kit's, then each toy's own; the session registers them
  std::vector<ImageCache::NamedDraw> pictures;  // the toys' own, drawn in the background at start
};

// The shell's scenes followed by `toys`, each toy's scene named after its module, and the sounds
// of the shell, the Kit and the toys, and the toys' pictures.
AppContent MakeAppContent(std::vector<ToyEntry> toys);

}  // namespace vindra
