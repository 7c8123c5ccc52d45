// The shatter and split scene.
#pragma once

namespace vindra {

class Scene;

void BuildShatterScene(Scene& scene);

}  // namespace vindra
