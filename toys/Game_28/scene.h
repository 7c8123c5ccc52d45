// The flower scene, and the card's icon.
#pragma once

#include "engine/image/Image.h"

namespace vindra {

class Scene;

void BuildFlowerScene(Scene& scene);
Image DrawFlowerIcon(int size);

}  // namespace vindra
