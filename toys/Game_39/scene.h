// The domino run scene.
#pragma once

namespace vindra {

class Scene;

void BuildDominoScene(Scene& scene);

}  // namespace vindra
