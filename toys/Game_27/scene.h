// The number-puzzle scene, and the card's icon.
#pragma once

#include "engine/image/Image.h"

namespace vindra {

class Scene;

void BuildNumberPuzzleScene(Scene& scene);
Image DrawNumberPuzzleIcon(int size);

}  // namespace vindra
