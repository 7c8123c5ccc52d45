// The sandbox scene: a few objects that spin, hop and answer taps.
#pragma once

namespace vindra {
class Scene;
void BuildSandboxScene(Scene& scene);
}  // namespace vindra
