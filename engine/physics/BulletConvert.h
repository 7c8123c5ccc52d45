// Conversions between the engine's glm types and Bullet's (private to engine/physics).
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/math/Math.h"

namespace vindra {

// Converts vectors, rotations and poses: ToBt on the way into Bullet, ToVec and ToQuat on the way
// out, narrowing to float.
inline btVector3 ToBt(const vec3& v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBt(const quat& q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform ToBt(const vec3& p, const quat& q) { return btTransform(ToBt(q), ToBt(p)); }
inline vec3 ToVec(const btVector3& v) {
  return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}
// glm's constructor takes w first, Bullet's takes it last; normalizing removes rounding left in
// the rotation.
inline quat ToQuat(const btQuaternion& q) {
  return glm::normalize(quat(static_cast<float>(q.w()), static_cast<float>(q.x()), static_cast<float>(q.y()),
                             static_cast<float>(q.z())));
}

}  // namespace vindra
