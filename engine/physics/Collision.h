// What a collision callback receives: the other collider and the contact between the two.
//
// Seen from the receiving object: normals point from the other collider towards this one, the
// impulse is the one that pushed this object, relativeVelocity is the other's velocity minus this
// one's, both taken before the step. The pointers live as long as the callback.
#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace vindra {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

struct ContactPoint {
  vec3 point{0};
  vec3 normal{0, 1, 0};
  float separation = 0;  // negative while the two overlap
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

struct Collision {
  Collider* collider = nullptr;    // the other collider
  Rigidbody* rigidbody = nullptr;  // its body; null when it is static
  GameObject* gameObject = nullptr;
  Transform* transform = nullptr;
  vec3 relativeVelocity{0};
  vec3 impulse{0};                    // summed over the contact points; zero on exit
  std::vector<ContactPoint> contacts;  // empty on exit

  int ContactCount() const { return static_cast<int>(contacts.size()); }
  const ContactPoint& GetContact(int i) const { return contacts[static_cast<size_t>(i)]; }
};

}  // namespace vindra
