// The stress ball scene.
#pragma once

namespace vindra {

class Scene;

void BuildStressBallScene(Scene& scene);

}  // namespace vindra
