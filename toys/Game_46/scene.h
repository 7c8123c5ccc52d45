// The fidget cube scene, and the card's icon.
#pragma once

#include "engine/image/Image.h"

namespace vindra {

class Scene;

void BuildFidgetCubeScene(Scene& scene);
Image DrawFidgetCubeIcon(int size);

}  // namespace vindra
