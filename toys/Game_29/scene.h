// The glass-wiping scene.
#pragma once

namespace vindra {

class Scene;

void BuildGlassWipingScene(Scene& scene);

}  // namespace vindra
