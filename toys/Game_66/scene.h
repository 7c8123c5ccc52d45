// The ASMR slicing scene.
#pragma once

namespace vindra {

class Scene;

void BuildAsmrSlicingScene(Scene& scene);

}  // namespace vindra
