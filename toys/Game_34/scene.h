// The light-bulb smashing scene.
#pragma once

namespace vindra {

class Scene;

void BuildBulbScene(Scene& scene);

}  // namespace vindra
