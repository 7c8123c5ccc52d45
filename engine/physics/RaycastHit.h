// One hit of a ray query.
#pragma once

#include "engine/math/Math.h"

namespace vindra {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

// Whether queries see trigger colliders.
enum class QueryTriggerInteraction { Collide, Ignore };

struct RaycastHit {
  vec3 point{0};
  vec3 normal{0};
  float distance = 0;
  vec2 textureCoord{0};  // uv on the hit triangle of a MeshCollider's mesh; (0, 0) for other shapes
  int triangleIndex = -1;  // the hit triangle of a MeshCollider's mesh, else -1
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // null for a static collider

  GameObject* gameObject() const;
  Transform* transform() const;
};

}  // namespace vindra
