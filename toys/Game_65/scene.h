// The paper shredder scene.
#pragma once

namespace vindra {

class Scene;

void BuildShredderScene(Scene& scene);

}  // namespace vindra
