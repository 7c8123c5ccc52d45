// An engine with a 3D physics world, a few ways to make bodies, and a component that records
// the physics events its object receives.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "support/EngineFixture.h"

namespace vindra::test {

struct PhysicsEvent {
  std::string kind;   // "CollisionEnter", "TriggerExit", ...
  std::string other;  // name of the other collider's object
  int64_t frame = 0;
  float impulse = 0;
  vec3 relativeVelocity{0};
  int contacts = 0;
};

class EventRecorder : public Component {
 public:
  std::vector<PhysicsEvent> events;

  void OnCollisionEnter(const Collision& c) override { Add("CollisionEnter", c); }
  void OnCollisionStay(const Collision& c) override { Add("CollisionStay", c); }
  void OnCollisionExit(const Collision& c) override { Add("CollisionExit", c); }
  void OnTriggerEnter(Collider& other) override { Add("TriggerEnter", other); }
  void OnTriggerStay(Collider& other) override { Add("TriggerStay", other); }
  void OnTriggerExit(Collider& other) override { Add("TriggerExit", other); }

  int Count(std::string_view kind) const {
    int n = 0;
    for (const PhysicsEvent& e : events) n += e.kind == kind;
    return n;
  }
  const PhysicsEvent* First(std::string_view kind) const {
    for (const PhysicsEvent& e : events)
      if (e.kind == kind) return &e;
    return nullptr;
  }

 private:
  void Add(const char* kind, const Collision& c);
  void Add(const char* kind, Collider& other);
};

class PhysicsFixture : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    world = &engine->AddSystem<PhysicsWorld>();
  }

  enum class Kind { Static, Kinematic, Dynamic };
  // A box collider of `size` at `position`, with a body unless static.
  GameObject* Box(const std::string& name, const vec3& position, const vec3& size = vec3(1), Kind kind = Kind::Dynamic,
                  bool trigger = false);
  GameObject* Ground() { return Box("Ground", {0, -0.5f, 0}, {40, 1, 40}, Kind::Static); }
  static Rigidbody& Body(GameObject* go) { return *go->GetComponent<Rigidbody>(); }
  static EventRecorder& Record(GameObject* go) {
    auto* r = go->GetComponent<EventRecorder>();
    return r ? *r : *go->AddComponent<EventRecorder>();
  }

  PhysicsWorld* world = nullptr;
};

}  // namespace vindra::test
