// The ball-tray scene, and the card's icon.
#pragma once

#include "engine/image/Image.h"

namespace vindra {

class Scene;

void BuildBallTrayScene(Scene& scene);
Image DrawBallTrayIcon(int size);

}  // namespace vindra
