// The 3D physics system's frame hooks and settings, passed on to its Bullet scene.
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Log.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/BulletScene.h"

namespace vindra {


PhysicsWorld::PhysicsWorld() : PhysicsWorld(Settings{}) {}
PhysicsWorld::PhysicsWorld(const Settings& settings) : _scene(std::make_unique<BulletScene>(settings)) {}
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld* PhysicsWorld::Find() { return Engine::FindSystem<PhysicsWorld>(); }

void PhysicsWorld::FixedStep(float dt) { _scene->Step(dt); }

// Between steps, interpolated bodies are drawn at the fraction of the step that has passed.
void PhysicsWorld::LateFrame() {
  const TimeState& time = Engine::Get().time;
  float alpha = time.fixedDeltaTime > 0 ? static_cast<float>((time.time - time.fixedTime) / time.fixedDeltaTime) : 1.0f;
  _scene->Interpolate(std::clamp(alpha, 0.0f, 1.0f));
}

vec3 PhysicsWorld::Gravity() const { return _scene->Gravity(); }
void PhysicsWorld::SetGravity(const vec3& gravity) { _scene->SetGravity(gravity); }

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (LayerMask::CheckLayer(a) && LayerMask::CheckLayer(b)) _scene->SetLayersCollide(a, b, !ignore);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
  return LayerMask::CheckLayer(a) && LayerMask::CheckLayer(b) && !_scene->LayersCollide(a, b);
}

void PhysicsWorld::SyncTransforms() { _scene->Sync(); }
void PhysicsWorld::StepSimulationOnly(float dt) { _scene->StepSimulationOnly(dt); }

}  // namespace vindra
