// What 2D contact callbacks and 2D queries return. Seen from the receiver, as in 3D: normals point
// from the other collider towards this one, relativeVelocity is the other's velocity minus this
// one's before the step. The pointers live as long as the callback.
#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace vindra {

class Collider2D;
class Rigidbody2D;
class GameObject;
class Transform;

struct ContactPoint2D {
  vec2 point{0};
  vec2 normal{0, 1};
  Collider2D* collider = nullptr;       // this one
  Collider2D* otherCollider = nullptr;
};

struct Collision2D {
  Collider2D* collider = nullptr;  // the other collider
  Collider2D* otherCollider = nullptr;  // this object's collider
  Rigidbody2D* rigidbody = nullptr;     // the other's body; null when static
  GameObject* gameObject = nullptr;
  Transform* transform = nullptr;
  vec2 relativeVelocity{0};
  std::vector<ContactPoint2D> contacts;  // empty on exit

  int ContactCount() const { return static_cast<int>(contacts.size()); }
};

struct RaycastHit2D {
  vec2 point{0};
  vec2 normal{0};
  float distance = 0;
  float fraction = 0;  // of the cast's length
  Collider2D* collider = nullptr;  // null: nothing was hit
  Rigidbody2D* rigidbody = nullptr;

  explicit operator bool() const { return collider != nullptr; }
  GameObject* gameObject() const;
  Transform* transform() const;
};

}  // namespace vindra
