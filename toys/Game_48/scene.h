// The pencil sharpener scene.
#pragma once

namespace vindra {

class Scene;

void BuildPencilScene(Scene& scene);

}  // namespace vindra
