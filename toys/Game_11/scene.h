// Builds the butter toy's scene.
#pragma once

#include "engine/core/Scene.h"

namespace vindra {

// A slice of bread on a board with lines of butter pats, the controller and its counter.
void BuildButterScene(Scene& scene);

}  // namespace vindra
