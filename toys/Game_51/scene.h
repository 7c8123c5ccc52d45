// The xylophone toy's scene.
#pragma once

#include "engine/core/Scene.h"

namespace vindra {

void BuildXylophoneScene(Scene& scene);

}  // namespace vindra
