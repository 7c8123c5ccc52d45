// The balloon wall's scene and its home-menu icon.
#pragma once

#include "engine/core/Scene.h"
#include "engine/image/Image.h"

namespace vindra {

void BuildBalloonWallScene(Scene& scene);
// White on transparent, `size` pixels square.
Image DrawBalloonWallIcon(int size);

}  // namespace vindra
