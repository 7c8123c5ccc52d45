// The fidget hand's scene and its home-menu icon.
#pragma once

#include "engine/core/Scene.h"
#include "engine/image/Image.h"

namespace vindra {

void BuildFidgetHandScene(Scene& scene);
// White on transparent, `size` pixels square.
Image DrawFidgetHandIcon(int size);

}  // namespace vindra
