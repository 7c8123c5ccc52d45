// The aquarium scene.
#pragma once

namespace vindra {

class Scene;

void BuildAquariumScene(Scene& scene);

}  // namespace vindra
