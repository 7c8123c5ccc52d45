// The ambient sound mixer's scene.
#pragma once

#include "engine/core/Scene.h"

namespace vindra {

void BuildAmbientScene(Scene& scene);

}  // namespace vindra
