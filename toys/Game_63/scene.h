// The pop-it board scene.
#pragma once

namespace vindra {

class Scene;

void BuildPopItScene(Scene& scene);

}  // namespace vindra
