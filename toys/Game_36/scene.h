// The click pen's scene and its home-menu icon.
#pragma once

#include "engine/core/Scene.h"
#include "engine/image/Image.h"

namespace vindra {

void BuildClickPenScene(Scene& scene);
// White on transparent, `size` pixels square.
Image DrawClickPenIcon(int size);

}  // namespace vindra
