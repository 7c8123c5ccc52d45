// The static face of the running engine's PhysicsWorld.
#include "engine/physics/Physics.h"

#include "engine/core/Log.h"
#include "engine/physics/BulletScene.h"

namespace vindra::Physics {

namespace {
// Forwards each call to the PhysicsWorld found at that moment; no pointer is kept between calls,
// so a world added later is picked up. The static flag is never reset, so the missing world is
// logged once per process, however many functions are called. Without a world, queries come back
// empty and setters do nothing.
PhysicsWorld* World() {
  PhysicsWorld* world = PhysicsWorld::Find();
  static bool logged = false;
  if (!world && !std::exchange(logged, true))
    Debug::LogError("Physics has no PhysicsWorld to ask; add one with engine.AddSystem<PhysicsWorld>()");
  return world;
}
}  // namespace

bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask, QueryTriggerInteraction triggers) {
  PhysicsWorld* world = World();
  if (!world) return false;
  std::vector<RaycastHit> hits =
      world->Scene().RaycastAll(ray, maxDistance, mask, triggers == QueryTriggerInteraction::Collide, true);
  // On a miss the caller's hit keeps its earlier contents, so it may be read only after a true
  // result.
  if (hits.empty()) return false;
  // Taking the front as the nearest hit relies on the scene's order.
  hit = hits.front();
  return true;
}

bool Raycast(const Ray& ray, float maxDistance, LayerMask mask, QueryTriggerInteraction triggers) {
  RaycastHit ignored;
  return Raycast(ray, ignored, maxDistance, mask, triggers);
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask mask, QueryTriggerInteraction triggers) {
  PhysicsWorld* world = World();
  if (!world) return {};
  return world->Scene().RaycastAll(ray, maxDistance, mask, triggers == QueryTriggerInteraction::Collide, false);
}

std::vector<Collider*> OverlapBox(const vec3& center, const vec3& halfExtents, const quat& rotation, LayerMask mask,
                                  QueryTriggerInteraction triggers) {
  PhysicsWorld* world = World();
  if (!world) return {};
  return world->Scene().OverlapBox(center, halfExtents, rotation, mask, triggers == QueryTriggerInteraction::Collide);
}

void IgnoreLayerCollision(int a, int b, bool ignore) {
  if (PhysicsWorld* world = World()) world->IgnoreLayerCollision(a, b, ignore);
}

// False without a world, the same answer as for layers that do collide.
bool GetIgnoreLayerCollision(int a, int b) {
  PhysicsWorld* world = World();
  return world && world->GetIgnoreLayerCollision(a, b);
}

// A zero result can mean either no gravity or no world.
vec3 Gravity() {
  PhysicsWorld* world = World();
  return world ? world->Gravity() : vec3(0);
}

void SetGravity(const vec3& gravity) {
  if (PhysicsWorld* world = World()) world->SetGravity(gravity);
}

void SyncTransforms() {
  if (PhysicsWorld* world = World()) world->SyncTransforms();
}

}  // namespace vindra::Physics
