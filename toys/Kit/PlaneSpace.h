// Cutting planes carried between world space and an object's local space.
#pragma once

#include <vector>

#include "engine/core/Transform.h"

namespace vindra {

// A plane in an object's local space, as a point on it and its unit normal.
struct LocalPlane {
  vec3 point{0};
  vec3 normal{0, 1, 0};
};

// The point is carried through the inverse of the full placement. The normal is carried as a
// surface normal (through the transpose of the placement's linear part), which for an object
// without a scaled parent is the normal rotated into the local axes, multiplied component-wise by
// the local scale and normalised.
LocalPlane ToLocal(const Transform& placement, const Plane& world);
Plane ToWorld(const Transform& placement, const LocalPlane& local);

std::vector<LocalPlane> ToLocal(const Transform& placement, const std::vector<Plane>& world);

}  // namespace vindra
