// The hammer and nails scene.
#pragma once

namespace vindra {

class Scene;

void BuildHammerScene(Scene& scene);

}  // namespace vindra
