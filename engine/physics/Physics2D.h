// Queries and settings of the running engine's 2D physics world (PhysicsWorld2D). Without one
// they log an error once and find nothing.
#pragma once

#include <limits>

#include "engine/physics/Collision2D.h"
#include "engine/physics/LayerMask.h"

namespace vindra {

namespace Physics2D {

// The nearest collider along the ray; a zero distance or direction tests the origin point alone.
RaycastHit2D Raycast(const vec2& origin, const vec2& direction,
                     float distance = std::numeric_limits<float>::infinity(), LayerMask mask = LayerMask::Everything());
// A collider whose shape contains the point; the first made when several do.
Collider2D* OverlapPoint(const vec2& point, LayerMask mask = LayerMask::Everything());

void IgnoreLayerCollision(int a, int b, bool ignore = true);
bool GetIgnoreLayerCollision(int a, int b);
vec2 Gravity();
void SetGravity(const vec2& gravity);

}  // namespace Physics2D
}  // namespace vindra
