// The bubble field and breakables scene.
#pragma once

namespace vindra {

class Scene;

void BuildBubbleFieldScene(Scene& scene);

}  // namespace vindra
