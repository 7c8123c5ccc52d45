// The card toy's scene.
#pragma once

#include "engine/core/Scene.h"

namespace vindra {

void BuildCardScene(Scene& scene);

}  // namespace vindra
