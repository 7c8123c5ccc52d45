// A toy as the app's build list holds it: its card on the home menu, the builder of its scene and
// the sounds that are its own.
#pragma once

#include <vector>

#include "engine/audio/ClipRecipe.h"
#include "engine/core/SceneManager.h"
#include "engine/procedural/ImageCache.h"
#include "ui/ToyCatalog.h"

namespace vindra {

struct ToyEntry {
  ToyInfo info;  // info.sceneName names the toy's scene too
  SceneBuilder build;
  // Sounds only this toy plays (those several toys share are the Kit's: toys/Kit/sounds); the
  // app registers them with the rest before it boots.
  std::vector<ClipRecipe> clips{};
  // Procedural pictures the scene takes from ProceduralImages: drawn in the background at start,
  // so that opening the toy does not draw them in one long frame behind the loading screen.
  std::vector<ImageCache::NamedDraw> pictures{};
};

}  // namespace vindra
