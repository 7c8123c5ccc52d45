// The broken-glass scene.
#pragma once

namespace vindra {

class Scene;

void BuildBrokenGlassScene(Scene& scene);

}  // namespace vindra
