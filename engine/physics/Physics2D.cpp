// The static face of the running engine's PhysicsWorld2D.
#include "engine/physics/Physics2D.h"

#include "engine/core/Log.h"
#include "engine/physics/Box2DScene.h"

namespace vindra::Physics2D {

namespace {
// Passes each 2D call to the PhysicsWorld2D looked up at that moment and falls back to an empty
// result without one. Its log flag is separate from the 3D one, so each missing world gets its own
// single message.
PhysicsWorld2D* World() {
  PhysicsWorld2D* world = PhysicsWorld2D::Find();
  static bool logged = false;
  if (!world && !std::exchange(logged, true))
    Debug::LogError("Physics2D has no PhysicsWorld2D to ask; add one with engine.AddSystem<PhysicsWorld2D>()");
  return world;
}
}  // namespace

// Without a world the caller gets a default-constructed hit, not an error value.
RaycastHit2D Raycast(const vec2& origin, const vec2& direction, float distance, LayerMask mask) {
  PhysicsWorld2D* world = World();
  return world ? world->Scene().Raycast(origin, direction, distance, mask) : RaycastHit2D{};
}

Collider2D* OverlapPoint(const vec2& point, LayerMask mask) {
  PhysicsWorld2D* world = World();
  return world ? world->Scene().OverlapPoint(point, mask) : nullptr;
}

void IgnoreLayerCollision(int a, int b, bool ignore) {
  if (PhysicsWorld2D* world = World()) world->IgnoreLayerCollision(a, b, ignore);
}

// The null test comes first, so without a world no layer pair is reported as ignored.
bool GetIgnoreLayerCollision(int a, int b) {
  PhysicsWorld2D* world = World();
  return world && world->GetIgnoreLayerCollision(a, b);
}

vec2 Gravity() {
  PhysicsWorld2D* world = World();
  return world ? world->Gravity() : vec2(0);
}

void SetGravity(const vec2& gravity) {
  if (PhysicsWorld2D* world = World()) world->SetGravity(gravity);
}

}  // namespace vindra::Physics2D
