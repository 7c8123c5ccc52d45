// The fireworks scene.
#pragma once

namespace vindra {

class Scene;

void BuildFireworksScene(Scene& scene);

}  // namespace vindra
