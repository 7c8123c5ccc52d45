// The fruit chopping scene.
#pragma once

namespace vindra {

class Scene;

void BuildFruitScene(Scene& scene);

}  // namespace vindra
