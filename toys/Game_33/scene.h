// The paper-ball throwing scene.
#pragma once

namespace vindra {

class Scene;

void BuildTrashScene(Scene& scene);

}  // namespace vindra
