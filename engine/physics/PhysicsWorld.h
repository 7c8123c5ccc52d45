// The 3D physics system: steps the world once per fixed step, writes moved bodies back to their
// objects and then delivers contact and trigger events. Add it with engine.AddSystem<PhysicsWorld>().
#pragma once

#include <memory>

#include "engine/core/Engine.h"
#include "engine/math/Math.h"

namespace vindra {

class BulletScene;

class PhysicsWorld : public EngineSystem {
 public:
  struct Settings {
    vec3 gravity{0, -9.81f, 0};
    int solverIterations = 10;
    // A body slower than both for 2 s falls asleep (m/s and rad/s).
    float sleepLinearVelocity = 0.2f;
    float sleepAngularVelocity = 0.2f;
  };

  PhysicsWorld();
  explicit PhysicsWorld(const Settings& settings);
  ~PhysicsWorld() override;

  // The running engine's world, or null.
  static PhysicsWorld* Find();

  void FixedStep(float dt) override;
  void LateFrame() override;

  vec3 Gravity() const;
  void SetGravity(const vec3& gravity);
  // Layers whose collision is ignored neither touch nor trigger each other; queries still see both.
  void IgnoreLayerCollision(int a, int b, bool ignore);
  bool GetIgnoreLayerCollision(int a, int b) const;
  // Copies moved transforms and changed colliders into the world; steps and queries do it first.
  void SyncTransforms();

  // Only Bullet's own step of the current world: no sync, write-back or events (benchmarks).
  void StepSimulationOnly(float dt);

  BulletScene& Scene() { return *_scene; }

 private:
  std::unique_ptr<BulletScene> _scene;
};

}  // namespace vindra
