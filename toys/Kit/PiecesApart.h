// The burst of a break: the pieces that replace a shattered object pushed away from its centre, so
// that they fly apart rather than drop as one heap.
#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace vindra {

class GameObject;

// Gives every piece that has a dynamic body `speed` m/s away from `from` (from the piece's bounds
// centre) and `lift` m/s upwards, on top of the motion it has. Pieces without a shatter component
// or a dynamic body, and a piece centred on `from`, get only the lift.
void PushPiecesApart(const vec3& from, const std::vector<GameObject*>& pieces, float speed, float lift = 0);

}  // namespace vindra
