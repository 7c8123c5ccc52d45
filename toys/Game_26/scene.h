// The plate smashing scene.
#pragma once

namespace vindra {

class Scene;

void BuildPlateScene(Scene& scene);

}  // namespace vindra
