// The bubble-wrap bubble and its popped shape: the same generated dome, the popped one flattened
// and crinkled vertex by vertex, so that both have the same vertices in the same order.
#pragma once

#include <memory>

#include "engine/graphics/Mesh.h"

namespace vindra::game21 {

struct WrapBubbleMeshes {
  std::shared_ptr<Mesh> whole;
  std::shared_ptr<Mesh> popped;
};

// A unit dome on the z = 0 plane bulging to +z.
WrapBubbleMeshes MakeWrapBubble();

}  // namespace vindra::game21
