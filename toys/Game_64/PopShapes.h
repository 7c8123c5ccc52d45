// The decorative outlines of the pop shapes, centred on the origin, about 4.4 units across.
#pragma once

#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace vindra {

struct PopShape {
  std::string name;  // of the shape's object and of its picker button ("Shape_" + name)
  std::vector<vec2> outline;
  Color slab;  // the silicone body
};

// A heart, a soft five-pointed star and a bear's head, in that order.
const std::vector<PopShape>& PopShapes();

}  // namespace vindra
