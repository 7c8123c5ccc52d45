// The fixed step: copying moved transforms into Bullet, stepping, writing moved bodies back to
// their objects, contact events, and the interpolated poses drawn between steps.
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/BulletScene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace vindra {

namespace {

bool NearlyEqual(const btTransform& a, const btTransform& b) {
  return (a.getOrigin() - b.getOrigin()).length2() < 1e-10f && std::fabs(a.getRotation().dot(b.getRotation())) > 1.0f - 1e-7f;
}

bool Interpolated(const BodyRecord& b) { return !b.kinematic && b.interpolate; }

}  // namespace

void BulletScene::Sync() {
  for (size_t i = 0; i < _bodies.size(); ++i) SyncBody(*_bodies[i]);
  for (size_t i = 0; i < _colliders.size(); ++i)
    if (ColliderRecord& c = *_colliders[i]; !c.body && c.object) SyncOwnObject(c);
}

void BulletScene::Step(float dt) {
  if (dt != _dampingDt) RefreshDamping(dt);
  Sync();
  for (auto& owned : _bodies) {
    BodyRecord& b = *owned;
    ApplyMoves(b, dt);
    b.wasActive = b.body->isActive();
    b.preStepVelocity = ToVec(b.body->getLinearVelocity());
    if (Interpolated(b)) b.previous = b.body->getWorldTransform();
  }
  _world.stepSimulation(dt, 0);
  bool anyAwake = false;
  for (auto& owned : _bodies) {
    BodyRecord& b = *owned;
    const bool awake = b.wasActive || b.body->isActive();
    anyAwake |= awake;
    if (b.kinematic ? b.moved : awake) WriteBack(b);
    b.moved = false;
    EndDynamicMove(b);
    if (Interpolated(b)) b.current = b.body->getWorldTransform();
  }
  if (!anyAwake && !_changed && !_contacts.HasTriggerPairs()) return;  // a world asleep: nothing to tell
  _changed = false;
  _contacts.Collect(_dispatcher);
  _contacts.Deliver();
}

void BulletScene::SyncBody(BodyRecord& b) {
  const Transform& t = *b.transform;
  if (!b.stale && t.Version() != b.version) {
    if (t.LossyScale() != b.builtScale || b.rigidbody->gameObject().Layer() != b.tag.layer)
      b.stale = true;
    else
      Teleport(b);
  }
  if (!b.stale && b.childColliders && PartsMoved(b)) b.stale = true;
  if (b.stale) RebuildBody(b);
}

// Colliders on child objects that moved against the body (or changed scale or layer).
bool BulletScene::PartsMoved(const BodyRecord& b) const {
  for (ColliderRecord* c : b.colliders) {
    const Transform& t = *c->transform;
    if (&t == b.transform || t.Version() == c->version) continue;
    c->version = t.Version();
    if (t.LossyScale() != c->builtScale || !NearlyEqual(ShapePoseInBody(b, *c), c->inBody)) return true;
    if (c->object && c->tag.layer != c->collider->gameObject().Layer()) return true;
  }
  return false;
}

// A moved kinematic body sweeps to its new pose (Bullet derives its velocity from the move);
// a dynamic one is placed there.
void BulletScene::Teleport(BodyRecord& b) {
  btTransform pose = ObjectPose(b);
  b.body->setWorldTransform(pose);
  if (!b.kinematic) b.body->setInterpolationWorldTransform(pose);
  b.body->activate(true);
  if (b.inWorld) _world.updateSingleAabb(b.body.get());
  b.version = b.transform->Version();
  PlaceFollowers(b);
  _changed = true;
}

void BulletScene::ApplyMoves(BodyRecord& b, float dt) {
  if (!b.movePosition && !b.moveRotation) return;
  if (!b.kinematic) {
    BeginDynamicMove(b, dt);
    return;
  }
  btTransform pose = b.body->getWorldTransform();
  quat rotation = b.moveRotation ? *b.moveRotation : ToQuat(pose.getRotation());
  vec3 position = b.movePosition ? *b.movePosition : ToVec(pose.getOrigin()) - ToQuat(pose.getRotation()) * b.com;
  pose = ToBt(position + rotation * b.com, rotation);
  b.body->setWorldTransform(pose);
  if (!b.kinematic) b.body->setInterpolationWorldTransform(pose);
  b.body->activate(true);
  _world.updateSingleAabb(b.body.get());
  PlaceFollowers(b);
  b.movePosition.reset();
  b.moveRotation.reset();
  b.moved = true;
  _changed = true;
}

// A dynamic body travels to the pose during the step, so that it pushes what it meets: its
// velocities become the move for that one step, less what gravity and damping will do to them,
// and the ones from before come back after it.
void BulletScene::BeginDynamicMove(BodyRecord& b, float dt) {
  btRigidBody& body = *b.body;
  const btTransform& pose = body.getWorldTransform();
  const quat from = ToQuat(pose.getRotation());
  const quat to = b.moveRotation ? *b.moveRotation : from;
  const vec3 position = b.movePosition ? *b.movePosition : ToVec(pose.getOrigin()) - from * b.com;
  b.keptVelocity = body.getLinearVelocity();
  b.keptAngularVelocity = body.getAngularVelocity();
  // Bullet damps first, then adds gravity: v' = v · (1 - d)^dt + g · dt.
  const vec3 velocity = (position + to * b.com - ToVec(pose.getOrigin())) / dt - ToVec(body.getGravity()) * dt;
  body.setLinearVelocity(ToBt(velocity / std::pow(1.0f - body.getLinearDamping(), dt)));
  const quat turn = glm::normalize(to * glm::inverse(from));
  const float angle = glm::angle(turn.w < 0 ? -turn : turn);
  const vec3 spin = angle > 1e-6f ? glm::axis(turn.w < 0 ? -turn : turn) * angle / dt : vec3(0);
  body.setAngularVelocity(ToBt(spin / std::pow(1.0f - body.getAngularDamping(), dt)));
  body.activate(true);
  b.movePosition.reset();
  b.moveRotation.reset();
  b.dynamicMove = true;
  _changed = true;
}

void BulletScene::EndDynamicMove(BodyRecord& b) {
  if (!std::exchange(b.dynamicMove, false)) return;
  b.body->setLinearVelocity(b.keptVelocity);
  b.body->setAngularVelocity(b.keptAngularVelocity);
}

void BulletScene::WriteBack(BodyRecord& b) { SetObjectPose(b, b.body->getWorldTransform()); }

// Records the versions it causes, so that our own writes never read as moves.
void BulletScene::SetObjectPose(BodyRecord& b, const btTransform& pose) {
  Transform& t = *b.transform;
  quat rotation = ToQuat(pose.getRotation());
  t.SetPosition(ToVec(pose.getOrigin()) - rotation * b.com);
  t.SetRotation(rotation);
  b.version = t.Version();
  if (b.childColliders)
    for (ColliderRecord* c : b.colliders) c->version = c->transform->Version();
  PlaceFollowers(b);
}

void BulletScene::PlaceFollowers(const BodyRecord& b) {
  for (ColliderRecord* c : b.followers) {
    if (!c->object) continue;
    c->object->setWorldTransform(b.body->getWorldTransform() * c->inBody);
    _world.updateSingleAabb(c->object.get());
    _changed = true;
  }
}

void BulletScene::SyncOwnObject(ColliderRecord& c) {
  const Transform& t = *c.transform;
  if (t.Version() == c.version) return;
  if (t.LossyScale() != c.builtScale || c.collider->gameObject().Layer() != c.tag.layer) {
    DropOwnObject(c);
    EnsureShape(c, true);
    MakeOwnObject(c);
    return;
  }
  c.version = t.Version();
  btTransform pose = ToBt(t.Position() + t.Rotation() * (c.collider->ShapeCenter() * t.LossyScale()), t.Rotation());
  c.object->setWorldTransform(pose);
  c.object->setInterpolationWorldTransform(pose);
  _world.updateSingleAabb(c.object.get());
  _changed = true;
}

void BulletScene::RefreshDamping(float dt) {
  _dampingDt = dt;
  for (auto& b : _bodies)
    if (!b->stale) ApplyBodySettings(*b);
}

void BulletScene::Interpolate(float alpha) {
  for (auto& owned : _bodies) {
    BodyRecord& b = *owned;
    if (!Interpolated(b) || b.stale || b.transform->Version() != b.version) continue;
    btTransform pose;
    pose.setOrigin(b.previous.getOrigin().lerp(b.current.getOrigin(), alpha));
    pose.setRotation(b.previous.getRotation().slerp(b.current.getRotation(), alpha));
    SetObjectPose(b, pose);
  }
}

}  // namespace vindra
