// Plane conversions between world and local space.
#include "toys/Kit/PlaneSpace.h"

namespace vindra {

// Converts planes by moving one point and the normal separately, since non-uniform scale bends the
// two differently.
LocalPlane ToLocal(const Transform& placement, const Plane& world) {
  // The plane's point nearest the origin: normal (0, 1, 0) with distance -2 gives (0, 2, 0).
  const vec3 worldPoint = world.normal * -world.distance;
  const mat3 linear(placement.LocalToWorldMatrix());
  return {placement.InverseTransformPoint(worldPoint), glm::normalize(glm::transpose(linear) * world.normal)};
}

Plane ToWorld(const Transform& placement, const LocalPlane& local) {
  const mat3 linear(placement.LocalToWorldMatrix());
  // The inverse transpose undoes the transpose in ToLocal, and needs a placement with no zero
  // scale.
  const vec3 normal = glm::normalize(glm::transpose(glm::inverse(linear)) * local.normal);
  return Plane::FromNormalAndPoint(normal, placement.TransformPoint(local.point));
}

std::vector<LocalPlane> ToLocal(const Transform& placement, const std::vector<Plane>& world) {
  std::vector<LocalPlane> local;
  local.reserve(world.size());
  for (const Plane& plane : world) local.push_back(ToLocal(placement, plane));
  return local;
}

}  // namespace vindra
