// The seed removal scene.
#pragma once

namespace vindra {

class Scene;

void BuildSeedScene(Scene& scene);

}  // namespace vindra
