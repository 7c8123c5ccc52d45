// The pop shapes scene.
#pragma once

namespace vindra {

class Scene;

void BuildPopShapesScene(Scene& scene);

}  // namespace vindra
