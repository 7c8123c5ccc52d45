// The pump top's scene and its home-menu icon.
#pragma once

#include "engine/core/Scene.h"
#include "engine/image/Image.h"

namespace vindra {

void BuildPumpTopScene(Scene& scene);
// White on transparent, `size` pixels square.
Image DrawPumpTopIcon(int size);

}  // namespace vindra
