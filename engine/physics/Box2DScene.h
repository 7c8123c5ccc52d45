// The Box2D side of PhysicsWorld2D (private to engine/physics): records of 2D bodies and
// colliders, pose sync, the step with write-back, contact pairs and queries.
//
// A collider's fixtures sit on its body, or on a static body of its own when it has none. Pairs
// are filtered by the layer matrix; Box2D itself pairs only where a dynamic body takes part.
#pragma once

#include <box2d/box2d.h>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace vindra {

class Collider2D;
class Rigidbody2D;
struct Collider2DRecord;

struct Body2DRecord {
  Rigidbody2D* rigidbody = nullptr;
  b2Body* body = nullptr;  // owned by the world
  std::vector<Collider2DRecord*> colliders;
  uint64_t version = 0;
  vec2 builtScale{1};
  int layer = 0;
  vec2 preStepVelocity{0};
  std::optional<vec2> movePosition;
  std::optional<float> moveRotation;  // radians
  b2Vec2 keptVelocity{0, 0};
  float keptAngularVelocity = 0;
  bool moving = false;
  bool stale = true;
  size_t index = 0;
};

struct Collider2DRecord {
  Collider2D* collider = nullptr;
  Body2DRecord* owner = nullptr;
  b2Body* ownBody = nullptr;  // static colliders
  std::vector<b2Fixture*> fixtures;
  uint64_t version = 0;
  vec2 builtScale{1};
  int layer = 0;
  size_t index = 0;
};

class Box2DScene : public b2ContactFilter {
 public:
  explicit Box2DScene(const PhysicsWorld2D::Settings& settings);
  ~Box2DScene() override;
  Box2DScene(const Box2DScene&) = delete;
  Box2DScene& operator=(const Box2DScene&) = delete;

  // Box2DScene.cpp
  Body2DRecord* AddBody(Rigidbody2D& rigidbody);
  void RemoveBody(Body2DRecord& body);
  Collider2DRecord* AddCollider(Collider2D& collider);
  void RemoveCollider(Collider2DRecord& collider);
  void ColliderChanged(Collider2DRecord& collider);
  void ApplyBodySettings(Body2DRecord& body);
  void Sync();
  void Step(float dt);

  // Box2DContacts.cpp
  RaycastHit2D Raycast(const vec2& origin, const vec2& direction, float distance, uint32_t mask);
  Collider2D* OverlapPoint(const vec2& point, uint32_t mask);
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

  vec2 Gravity() const;
  void SetGravity(const vec2& gravity);
  void SetLayersCollide(int a, int b, bool collide);
  bool LayersCollide(int a, int b) const { return (_layerMatrix[a] >> b) & 1u; }

 private:
  struct Pair {
    Ref<Collider2D> a, b;  // a has the lower instance id
    const Collider2DRecord* recordA;
    const Collider2DRecord* recordB;
    uint64_t seenStep = 0;
    bool trigger = false;
  };
  struct Event {
    bool enter;
    bool trigger;
    Ref<Collider2D> a, b;
    vec2 relativeVelocity;                // b's minus a's
    std::vector<ContactPoint2D> points;   // normals towards a; colliders filled on delivery
  };

  Collider2DRecord* RecordOf(const b2Fixture* fixture) const;
  Body2DRecord* OwnerOf(const Collider2D& collider) const;
  void Attach(Collider2DRecord& collider, Body2DRecord* owner);
  void Detach(Collider2DRecord& collider);
  void DestroyFixtures(Collider2DRecord& collider);
  void CreateFixtures(Collider2DRecord& collider);
  void RebuildBody(Body2DRecord& body);
  void RebuildOwnBody(Collider2DRecord& collider);
  void SyncBody(Body2DRecord& body);
  void SyncOwnBody(Collider2DRecord& collider);
  void BeginMoves(Body2DRecord& body, float dt);
  void WriteBack(Body2DRecord& body);

  // Box2DContacts.cpp
  void CollectContacts();
  void DeliverContacts();
  void Send(const Event& event, bool toA);
  void Forget(const Collider2DRecord& collider);

  PhysicsWorld2D::Settings _settings;
  b2World _world;
  std::array<uint32_t, 32> _layerMatrix;
  std::vector<std::unique_ptr<Body2DRecord>> _bodies;
  std::vector<std::unique_ptr<Collider2DRecord>> _colliders;
  std::map<std::pair<uint64_t, uint64_t>, Pair> _pairs;
  std::vector<Event> _events;
  Collision2D _scratch;
  uint64_t _step = 0;
};

}  // namespace vindra
