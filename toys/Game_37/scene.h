// The breathing guide scene.
#pragma once

namespace vindra {

class Scene;

void BuildBreathScene(Scene& scene);

}  // namespace vindra
