// The balloon pump's scene and its home-menu icon.
#pragma once

#include "engine/core/Scene.h"
#include "engine/image/Image.h"

namespace vindra {

void BuildBalloonPumpScene(Scene& scene);
// White on transparent, `size` pixels square.
Image DrawBalloonPumpIcon(int size);

}  // namespace vindra
