// The 2D physics system's step and settings, passed on to its Box2D scene.
#include "engine/physics/PhysicsWorld2D.h"

#include "engine/core/Log.h"
#include "engine/physics/Box2DScene.h"

namespace vindra {

namespace {
bool ValidLayer(int layer) {
  if (layer >= 0 && layer < 32) return true;
  Debug::LogError("Layer " + std::to_string(layer) + " does not exist; layers are 0..31");
  return false;
}
}  // namespace

PhysicsWorld2D::PhysicsWorld2D() : PhysicsWorld2D(Settings{}) {}
PhysicsWorld2D::PhysicsWorld2D(const Settings& settings) : _scene(std::make_unique<Box2DScene>(settings)) {}
PhysicsWorld2D::~PhysicsWorld2D() = default;

PhysicsWorld2D* PhysicsWorld2D::Find() {
  Engine* engine = Engine::Current();
  return engine ? engine->GetSystem<PhysicsWorld2D>() : nullptr;
}

void PhysicsWorld2D::FixedStep(float dt) { _scene->Step(dt); }

vec2 PhysicsWorld2D::Gravity() const { return _scene->Gravity(); }
void PhysicsWorld2D::SetGravity(const vec2& gravity) { _scene->SetGravity(gravity); }

void PhysicsWorld2D::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (ValidLayer(a) && ValidLayer(b)) _scene->SetLayersCollide(a, b, !ignore);
}

bool PhysicsWorld2D::GetIgnoreLayerCollision(int a, int b) const {
  return ValidLayer(a) && ValidLayer(b) && !_scene->LayersCollide(a, b);
}

}  // namespace vindra
