// The colour-sorting scene, and the card's icon.
#pragma once

#include "engine/image/Image.h"

namespace vindra {

class Scene;

void BuildColorSortScene(Scene& scene);
Image DrawColorSortIcon(int size);

}  // namespace vindra
