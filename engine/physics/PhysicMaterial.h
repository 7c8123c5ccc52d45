// Surface properties of a collider. Two touching surfaces combine by the geometric mean (3D) or as
// Box2D does (2D: friction by geometric mean, bounciness by the larger).
#pragma once

namespace vindra {

struct PhysicMaterial {
  float friction = 0.6f;    // Coulomb friction, 0 = ice
  float bounciness = 0.0f;  // restitution in 0..1, 1 = no energy lost
  bool operator==(const PhysicMaterial&) const = default;
};

}  // namespace vindra
