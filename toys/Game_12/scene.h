// The fidget spinner's scene and its home-menu icon.
#pragma once

#include "engine/core/Scene.h"
#include "engine/image/Image.h"

namespace vindra {

void BuildSpinnerScene(Scene& scene);
// White on transparent, `size` pixels square.
Image DrawSpinnerIcon(int size);

}  // namespace vindra
