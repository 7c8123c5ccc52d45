// The crocodile teeth scene, and the card's icon.
#pragma once

#include "engine/image/Image.h"

namespace vindra {

class Scene;

void BuildCrocodileScene(Scene& scene);
Image DrawCrocodileIcon(int size);

}  // namespace vindra
