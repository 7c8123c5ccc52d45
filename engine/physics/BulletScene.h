// The Bullet side of PhysicsWorld (private to engine/physics): the records behind bodies and
// colliders, their pose sync, the step with its write-back, layers and queries.
//
// Every solid collider of a body is a part of the body's shape (a compound when there are several
// or one sits off the centre of mass). Static colliders and triggers have a Bullet object of their
// own; a trigger under a body follows it. Pairs are filtered here, not by Bullet's defaults, so
// kinematic triggers see kinematic bodies.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"

namespace vindra {

class Collider;
class Rigidbody;
struct BodyRecord;
struct ColliderRecord;

// What the user pointer of every Bullet object we own leads to.
struct ObjectTag {
  BodyRecord* body = nullptr;          // the body this object is, or follows
  ColliderRecord* collider = nullptr;  // set on a collider's own object
  int layer = 0;
  bool trigger = false;
};

struct ColliderRecord {
  Collider* collider = nullptr;
  Transform* transform = nullptr;  // the collider's, cached for the per-step checks
  BodyRecord* body = nullptr;  // null: static
  std::unique_ptr<ColliderShape> shape;
  std::unique_ptr<btCollisionObject> object;  // own object: static colliders and triggers
  ObjectTag tag;
  btTransform inBody = btTransform::getIdentity();  // shape pose in the body's frame
  uint64_t version = 0;                             // transform version at the last sync
  vec3 builtScale{0};
  bool builtConcave = false;
  bool shapeStale = true;
  bool hullWarned = false;
  size_t index = 0;  // in BulletScene's list
};

struct BodyRecord {
  Rigidbody* rigidbody = nullptr;
  Transform* transform = nullptr;  // the body's, cached for the per-step checks
  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<btCompoundShape> compound;
  btEmptyShape empty;
  std::vector<ColliderRecord*> colliders;  // attached, in attach order
  std::vector<ColliderRecord*> parts;      // solid colliders; index = compound child index
  std::vector<ColliderRecord*> followers;  // triggers carried along
  ObjectTag tag;
  vec3 com{0};  // centre of mass, metres along the object's local axes
  vec3 builtScale{1};
  uint64_t version = 0;
  btTransform previous = btTransform::getIdentity();  // poses around the last step, for interpolation
  btTransform current = btTransform::getIdentity();
  vec3 preStepVelocity{0};
  std::optional<vec3> movePosition;
  std::optional<quat> moveRotation;
  // A dynamic body's velocities from before its move, given back after the step.
  btVector3 keptVelocity{0, 0, 0};
  btVector3 keptAngularVelocity{0, 0, 0};
  bool dynamicMove = false;
  bool kinematic = false;
  bool interpolate = false;
  bool childColliders = false;  // some collider sits on a descendant object
  bool moved = false;  // MovePosition or MoveRotation applied this step
  bool stale = true;  // composition or settings changed: rebuilt before the next step or query
  bool inWorld = false;
  bool wasActive = false;
  size_t index = 0;

  ColliderRecord* PartAt(int childIndex) const;
};

// Bullet multiplies the two surfaces' values; storing square roots makes that a geometric mean.
void ApplyMaterial(btCollisionObject& object, const PhysicMaterial& material);

class BulletScene {
 public:
  explicit BulletScene(const PhysicsWorld::Settings& settings);
  ~BulletScene();
  BulletScene(const BulletScene&) = delete;
  BulletScene& operator=(const BulletScene&) = delete;

  // Registration (BulletScene.cpp).
  BodyRecord* AddBody(Rigidbody& rigidbody);
  void RemoveBody(BodyRecord& body);
  ColliderRecord* AddCollider(Collider& collider);
  void RemoveCollider(ColliderRecord& collider);
  void ColliderChanged(ColliderRecord& collider);
  void ApplyBodySettings(BodyRecord& body);

  // Stepping (BulletStep.cpp).
  void Sync();
  void Step(float dt);
  void StepSimulationOnly(float dt) { _world.stepSimulation(dt, 0); }
  void Interpolate(float alpha);

  // Queries (BulletQueries.cpp); hits nearest first.
  std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, uint32_t mask, bool withTriggers,
                                     bool nearestOnly);
  std::vector<Collider*> OverlapBox(const vec3& center, const vec3& halfExtents, const quat& rotation, uint32_t mask,
                                    bool withTriggers);

  vec3 Gravity() const;
  void SetGravity(const vec3& gravity);
  void SetLayersCollide(int a, int b, bool collide);
  bool LayersCollide(int a, int b) const { return (_layerMatrix[a] >> b) & 1u; }
  bool ShouldPair(const ObjectTag& a, const ObjectTag& b) const;
  btCollisionObject* ObjectOf(const ColliderRecord& collider) const;

 private:
  struct PairFilter : btOverlapFilterCallback {
    const BulletScene* scene = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
  };

  BodyRecord* OwnerOf(const Collider& collider) const;
  void Attach(ColliderRecord& collider, BodyRecord* owner);
  void Detach(ColliderRecord& collider);
  void ReattachSubtree(GameObject& root);
  void EnsureShape(ColliderRecord& collider, bool allowConcave);
  void MakeOwnObject(ColliderRecord& collider);
  void DropOwnObject(ColliderRecord& collider);
  void RebuildBody(BodyRecord& body);
  void ClassifyParts(BodyRecord& body);
  btCollisionShape* ComposeShape(BodyRecord& body);
  btVector3 ComputeInertia(const BodyRecord& body, btCollisionShape* shape) const;
  void AddBodyToWorld(BodyRecord& body);
  void RemoveBodyFromWorld(BodyRecord& body);
  void ReaddLayers(int a, int b);

  // BulletStep.cpp
  void SyncBody(BodyRecord& body);
  bool PartsMoved(const BodyRecord& body) const;
  void Teleport(BodyRecord& body);
  void ApplyMoves(BodyRecord& body, float dt);
  void BeginDynamicMove(BodyRecord& body, float dt);
  void EndDynamicMove(BodyRecord& body);
  void WriteBack(BodyRecord& body);
  void SetObjectPose(BodyRecord& body, const btTransform& pose);
  void PlaceFollowers(const BodyRecord& body);
  void SyncOwnObject(ColliderRecord& collider);
  void RefreshDamping(float dt);

  btTransform ObjectPose(const BodyRecord& body) const;
  btTransform ShapePoseInBody(const BodyRecord& body, const ColliderRecord& collider) const;

  PhysicsWorld::Settings _settings;
  btDefaultCollisionConfiguration _configuration;
  btCollisionDispatcher _dispatcher{&_configuration};
  btDbvtBroadphase _broadphase;
  btSequentialImpulseConstraintSolver _solver;
  btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};
  PairFilter _filter;
  std::array<uint32_t, 32> _layerMatrix;
  std::vector<std::unique_ptr<BodyRecord>> _bodies;
  std::vector<std::unique_ptr<ColliderRecord>> _colliders;
  ContactTracker _contacts{*this};
  float _dampingDt = 1.0f / 60.0f;
  // Something was placed, moved, added or removed outside Bullet's own motion since the last
  // step; with that clear and every body asleep, no pair can have changed.
  bool _changed = true;
};

}  // namespace vindra
