// The pea pods scene.
#pragma once

namespace vindra {

class Scene;

void BuildPeaPodScene(Scene& scene);

}  // namespace vindra
