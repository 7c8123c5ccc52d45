// The 2D physics system: a Box2D world in the scene's x/y plane, stepped once per fixed step,
// with contact events after the step. Add it with engine.AddSystem<PhysicsWorld2D>().
#pragma once

#include <memory>

#include "engine/core/Engine.h"
#include "engine/math/Math.h"

namespace vindra {

class Box2DScene;

class PhysicsWorld2D : public EngineSystem {
 public:
  struct Settings {
    vec2 gravity{0, -9.81f};
    int velocityIterations = 8;
    int positionIterations = 3;
  };

  PhysicsWorld2D();
  explicit PhysicsWorld2D(const Settings& settings);
  ~PhysicsWorld2D() override;

  static PhysicsWorld2D* Find();

  void FixedStep(float dt) override;

  vec2 Gravity() const;
  void SetGravity(const vec2& gravity);
  void IgnoreLayerCollision(int a, int b, bool ignore);
  bool GetIgnoreLayerCollision(int a, int b) const;

  Box2DScene& Scene() { return *_scene; }

 private:
  std::unique_ptr<Box2DScene> _scene;
};

}  // namespace vindra
