// The corn peeling scene.
#pragma once

namespace vindra {

class Scene;

void BuildCornScene(Scene& scene);

}  // namespace vindra
