// One pose of a 3D switch's moving part.
#pragma once

#include "engine/math/Math.h"

namespace vindra {

struct ButtonState {
  vec3 pos{0};  // local position
  vec3 rot{0};  // local euler angles, degrees
};

}  // namespace vindra
