// The switch board scene, and the card's icon.
#pragma once

#include "engine/image/Image.h"

namespace vindra {

class Scene;

void BuildSwitchBoardScene(Scene& scene);
Image DrawSwitchBoardIcon(int size);

}  // namespace vindra
