// The 2D physics system's step and settings, passed on to its Box2D scene.
#include "engine/physics/PhysicsWorld2D.h"

#include "engine/core/Log.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Box2DScene.h"

namespace vindra {


// Owns one Box2DScene, built from the settings in the constructor, and forwards the fixed step,
// gravity and layer rules to it.
PhysicsWorld2D::PhysicsWorld2D() : PhysicsWorld2D(Settings{}) {}
PhysicsWorld2D::PhysicsWorld2D(const Settings& settings) : _scene(std::make_unique<Box2DScene>(settings)) {}
// Defined here because the header only forward-declares Box2DScene, and unique_ptr needs the
// complete type to delete it.
PhysicsWorld2D::~PhysicsWorld2D() = default;

PhysicsWorld2D* PhysicsWorld2D::Find() { return Engine::FindSystem<PhysicsWorld2D>(); }

void PhysicsWorld2D::FixedStep(float dt) { _scene->Step(dt); }

vec2 PhysicsWorld2D::Gravity() const { return _scene->Gravity(); }
void PhysicsWorld2D::SetGravity(const vec2& gravity) { _scene->SetGravity(gravity); }

void PhysicsWorld2D::IgnoreLayerCollision(int a, int b, bool ignore) {
  // The scene stores which layers do collide, hence the negation; a layer that fails CheckLayer
  // changes nothing.
  if (LayerMask::CheckLayer(a) && LayerMask::CheckLayer(b)) _scene->SetLayersCollide(a, b, !ignore);
}

bool PhysicsWorld2D::GetIgnoreLayerCollision(int a, int b) const {
  // A layer that fails CheckLayer reads as not ignored.
  return LayerMask::CheckLayer(a) && LayerMask::CheckLayer(b) && !_scene->LayersCollide(a, b);
}

}  // namespace vindra
