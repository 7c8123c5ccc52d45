// Queries and settings of the running engine's 3D physics world. Without a PhysicsWorld they log
// an error once and find nothing.
#pragma once

#include <limits>
#include <vector>

#include "engine/math/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

namespace vindra {

class Collider;

namespace Physics {

inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
// Rays longer than this (an infinite one too) stop here: the physics libraries are asked for no
// infinity, and farther hits lose precision in single precision anyway.
inline constexpr float kLongestRay = 1e5f;

// The nearest hit within maxDistance on the layers of `mask`.
bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity, LayerMask mask = LayerMask::Everything(),
             QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
bool Raycast(const Ray& ray, float maxDistance = kInfinity, LayerMask mask = LayerMask::Everything(),
             QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
// Every hit, nearest first (one per collider).
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                   LayerMask mask = LayerMask::Everything(),
                                   QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
// Colliders touching or inside the box, in creation order.
std::vector<Collider*> OverlapBox(const vec3& center, const vec3& halfExtents, const quat& rotation = quat(1, 0, 0, 0),
                                  LayerMask mask = LayerMask::Everything(),
                                  QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);

void IgnoreLayerCollision(int a, int b, bool ignore = true);
bool GetIgnoreLayerCollision(int a, int b);
vec3 Gravity();
void SetGravity(const vec3& gravity);
void SyncTransforms();

}  // namespace Physics
}  // namespace vindra
