// The sandbox scene: a few objects that spin, hop and answer taps.
#pragma once

#include "engine/image/Image.h"

namespace vindra {
class Scene;
void BuildSandboxScene(Scene& scene);
// The playground's home-menu icon: three small shapes, white on transparent.
Image DrawSandboxIcon(int size);
}  // namespace vindra
