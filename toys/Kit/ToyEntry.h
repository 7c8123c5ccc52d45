// A toy as the app's build list holds it: its card on the home menu and the builder of its scene.
#pragma once

#include "engine/core/SceneManager.h"
#include "ui/ToyCatalog.h"

namespace vindra {

struct ToyEntry {
  ToyInfo info;  // info.sceneName names the toy's scene too
  SceneBuilder build;
};

}  // namespace vindra
