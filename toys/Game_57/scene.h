// The bubble sheet scene.
#pragma once

namespace vindra {

class Scene;

void BuildBubbleSheetScene(Scene& scene);

}  // namespace vindra
