// The 3D physics system's frame hooks and settings, passed on to its Bullet scene.
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Log.h"
#include "engine/physics/BulletScene.h"

namespace vindra {

namespace {
bool ValidLayer(int layer) {
  if (layer >= 0 && layer < 32) return true;
  Debug::LogError("Layer " + std::to_string(layer) + " does not exist; layers are 0..31");
  return false;
}
}  // namespace

PhysicsWorld::PhysicsWorld() : PhysicsWorld(Settings{}) {}
PhysicsWorld::PhysicsWorld(const Settings& settings) : _scene(std::make_unique<BulletScene>(settings)) {}
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld* PhysicsWorld::Find() {
  Engine* engine = Engine::Current();
  return engine ? engine->GetSystem<PhysicsWorld>() : nullptr;
}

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
  if (ValidLayer(a) && ValidLayer(b)) _scene->SetLayersCollide(a, b, !ignore);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
  return ValidLayer(a) && ValidLayer(b) && !_scene->LayersCollide(a, b);
}

void PhysicsWorld::SyncTransforms() { _scene->Sync(); }
void PhysicsWorld::StepSimulationOnly(float dt) { _scene->StepSimulationOnly(dt); }

}  // namespace vindra
