// Builds the slime toy's scene.
#pragma once

#include "engine/core/Scene.h"

namespace vindra {

// Glossy pastel blobs on a soft mat, the input handler with its squish loop, and texture swatches.
void BuildSlimeScene(Scene& scene);

}  // namespace vindra
