// Rigidbody settings and motion, kept in its Bullet body once the body is in a world.
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/BulletScene.h"

namespace vindra {

namespace {
// Motion lives in one of two places, depending on whether the body has a record. Without one,
// velocities, forces and torques gather in the component's own fields; OnEnable adds the body to
// the world and hands them over. With one, motion is read from and written to the Bullet body,
// until OnDisable copies the velocities back. Settings always stay in the fields too: a change is
// either pushed to the body in place or marks the record stale, so that the body is rebuilt.
nlohmann::ordered_json Vec(const vec3& v) { return nlohmann::ordered_json::array({v.x, v.y, v.z}); }
bool IsZero(const vec3& v) { return v.x == 0 && v.y == 0 && v.z == 0; }
}  // namespace

void Rigidbody::OnEnable() {
  PhysicsWorld* world = PhysicsWorld::Find();
  if (!world) {
    // exchange sets the flag as it tests it, so each component logs this once, however often it is
    // enabled.
    if (!std::exchange(_missingWorldLogged, true))
      Debug::LogError("Rigidbody on '" + gameObject().name +
                      "' has no PhysicsWorld to live in; add one with engine.AddSystem<PhysicsWorld>()");
    return;
  }
  btRigidBody& body = *world->Scene().AddBody(*this)->body;
  body.setLinearVelocity(ToBt(_velocity));
  body.setAngularVelocity(ToBt(_angularVelocity));
  body.applyCentralForce(ToBt(_pendingForce));
  body.applyTorque(ToBt(_pendingTorque));
  // Cleared so that the next enable does not apply them again; the velocities need no clearing, as
  // OnDisable overwrites them.
  _pendingForce = _pendingTorque = vec3(0);
}

void Rigidbody::OnDisable() {
  // There is no record if OnEnable found no world.
  if (!_record) return;
  // Must come before RemoveBody, while the getters can still read the Bullet body.
  _velocity = Velocity();
  _angularVelocity = AngularVelocity();
  PhysicsWorld::Find()->Scene().RemoveBody(*_record);
}

void Rigidbody::SettingsChanged() {
  // A stale record is going to be rebuilt, so nothing is pushed to its old body.
  if (_record && !_record->stale) PhysicsWorld::Find()->Scene().ApplyBodySettings(*_record);
}

void Rigidbody::SetMass(float mass) {
  // Kept above zero because AddForce divides by the mass.
  _mass = std::max(1e-7f, mass);
  SettingsChanged();
}

void Rigidbody::SetDrag(float drag) {
  _drag = std::max(0.0f, drag);
  SettingsChanged();
}

void Rigidbody::SetAngularDrag(float drag) {
  _angularDrag = std::max(0.0f, drag);
  SettingsChanged();
}

void Rigidbody::SetSleepVelocities(float linear, float angular) {
  _sleepVelocities = {linear, angular};
  SettingsChanged();
}

void Rigidbody::SetUseGravity(bool use) {
  _useGravity = use;
  SettingsChanged();
  // Gravity does not move a sleeping body, so one that had come to rest without it would stay
  // hanging.
  WakeUp();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
  _constraints = constraints;
  SettingsChanged();
}

void Rigidbody::SetInterpolation(RigidbodyInterpolation interpolation) {
  _interpolation = interpolation;
  // Only a flag in the record; the Bullet body needs no update.
  if (_record) _record->interpolate = interpolation == RigidbodyInterpolation::Interpolate;
}

void Rigidbody::SetKinematic(bool kinematic) {
  // Setting the same value again must not zero the velocities or force a rebuild.
  if (_isKinematic == kinematic) return;
  _isKinematic = kinematic;
  SetVelocity(vec3(0));
  SetAngularVelocity(vec3(0));
  if (_record) _record->stale = true;  // the kind decides which pairs exist: rebuilt and re-added
}

void Rigidbody::SetCenterOfMass(const vec3& local) {
  _customCenterOfMass = true;
  _centerOfMass = local;
  // Bullet places a body by its centre of mass, so a new centre shifts the body's pose against the
  // object.
  if (_record) _record->stale = true;
}

void Rigidbody::ResetCenterOfMass() {
  _customCenterOfMass = false;
  if (_record) _record->stale = true;
}

vec3 Rigidbody::CenterOfMass() const {
  if (_record) PhysicsWorld::Find()->SyncTransforms();
  // Without a record the volume-weighted centre is not known, so the object's origin stands in
  // unless a centre was set.
  return _record ? _record->com : _customCenterOfMass ? _centerOfMass : vec3(0);
}

vec3 Rigidbody::WorldCenterOfMass() const {
  if (!_record) return transform().TransformPoint(CenterOfMass());
  PhysicsWorld::Find()->SyncTransforms();
  return ToVec(_record->body->getCenterOfMassPosition());
}

vec3 Rigidbody::Velocity() const { return _record ? ToVec(_record->body->getLinearVelocity()) : _velocity; }

void Rigidbody::SetVelocity(const vec3& velocity) {
  if (!_record) {
    _velocity = velocity;
    return;
  }
  btRigidBody& body = *_record->body;
  // Bullet does not apply the factor when a velocity is set directly. A factor of (1, 0, 1) turns
  // (1, 2, 3) into (1, 0, 3).
  body.setLinearVelocity(ToBt(velocity) * body.getLinearFactor());
  // Bullet does not move a sleeping body, so a real velocity has to wake it; setting zero lets it
  // sleep on.
  if (!IsZero(velocity)) body.activate();
}

vec3 Rigidbody::AngularVelocity() const { return _record ? ToVec(_record->body->getAngularVelocity()) : _angularVelocity; }

void Rigidbody::SetAngularVelocity(const vec3& velocity) {
  if (!_record) {
    _angularVelocity = velocity;
    return;
  }
  btRigidBody& body = *_record->body;
  body.setAngularVelocity(ToBt(velocity) * body.getAngularFactor());
  if (!IsZero(velocity)) body.activate();
}

vec3 Rigidbody::Position() const {
  if (!_record) return transform().Position();
  const btTransform& pose = _record->body->getWorldTransform();
  // Bullet's origin is the centre of mass, so the turned offset is taken off to reach the object's
  // origin. With com (0, 1, 0) and the body at (0, 5, 0) the result is (0, 4, 0), or (0, 6, 0)
  // when upside down.
  return ToVec(pose.getOrigin()) - ToQuat(pose.getRotation()) * _record->com;
}

quat Rigidbody::Rotation() const {
  return _record ? ToQuat(_record->body->getWorldTransform().getRotation()) : transform().Rotation();
}

vec3 Rigidbody::GetPointVelocity(const vec3& worldPoint) const {
  if (!_record) return _velocity;
  const btRigidBody& body = *_record->body;
  // Adds the spin's share at the point: turning at (0, 0, 2), a point 1 m along x gains (0, 2, 0).
  // Bullet wants the offset from the centre of mass in world axes.
  return ToVec(body.getVelocityInLocalPoint(ToBt(worldPoint) - body.getCenterOfMassPosition()));
}

void Rigidbody::AddForce(const vec3& force, ForceMode mode) {
  // Returns before activate, so a zero force does not wake a sleeping body.
  if (_isKinematic || IsZero(force)) return;
  if (!_record) {
    // Continuous modes are summed as force and wait for OnEnable, instant ones go straight into
    // the velocity: an impulse of 10 on a mass of 2 adds 5. The mass used is the one at the time
    // of the call.
    switch (mode) {
      case ForceMode::Force: _pendingForce += force; break;
      case ForceMode::Acceleration: _pendingForce += force * _mass; break;
      case ForceMode::Impulse: _velocity += force / _mass; break;
      case ForceMode::VelocityChange: _velocity += force; break;
    }
    return;
  }
  btRigidBody& body = *_record->body;
  switch (mode) {
    case ForceMode::Force: body.applyCentralForce(ToBt(force)); break;
    // Bullet divides by the mass again, so the acceleration comes out as given.
    case ForceMode::Acceleration: body.applyCentralForce(ToBt(force * _mass)); break;
    case ForceMode::Impulse: body.applyCentralImpulse(ToBt(force)); break;
    case ForceMode::VelocityChange:
      body.setLinearVelocity(body.getLinearVelocity() + ToBt(force) * body.getLinearFactor());
      break;
  }
  body.activate();
}

// Before the body is in a world its inertia is unknown: continuous torques wait, instant ones
// change the angular velocity directly.
void Rigidbody::AddTorque(const vec3& torque, ForceMode mode) {
  if (_isKinematic || IsZero(torque)) return;
  const bool continuous = mode == ForceMode::Force || mode == ForceMode::Acceleration;
  if (!_record) {
    (continuous ? _pendingTorque : _angularVelocity) += torque;
    return;
  }
  btRigidBody& body = *_record->body;
  btVector3 t = ToBt(torque);
  switch (mode) {
    case ForceMode::Force: body.applyTorque(t); break;
    // Torque is inertia times angular acceleration; inverting Bullet's inverse tensor gives the
    // inertia in world axes.
    case ForceMode::Acceleration: body.applyTorque(body.getInvInertiaTensorWorld().inverse() * t); break;
    case ForceMode::Impulse: body.applyTorqueImpulse(t); break;
    case ForceMode::VelocityChange:
      body.setAngularVelocity(body.getAngularVelocity() + t * body.getAngularFactor());
      break;
  }
  body.activate();
}

void Rigidbody::AddRelativeForce(const vec3& force, ForceMode mode) { AddForce(Rotation() * force, mode); }

void Rigidbody::AddRelativeTorque(const vec3& torque, ForceMode mode) { AddTorque(Rotation() * torque, mode); }

void Rigidbody::AddForceAtPosition(const vec3& force, const vec3& position, ForceMode mode) {
  if (_isKinematic || IsZero(force)) return;
  // Without a record there is no arm to measure, so only the linear part is kept.
  if (!_record) {
    AddForce(force, mode);
    return;
  }
  btRigidBody& body = *_record->body;
  const bool ignoresMass = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
  // Scaling by the mass turns these modes into plain force and impulse. With mass 2 a velocity
  // change of 3 becomes an impulse of 6, which adds 3 again; the spin still depends on the
  // inertia.
  btVector3 f = ToBt(ignoresMass ? force * _mass : force);
  btVector3 arm = ToBt(position) - body.getCenterOfMassPosition();
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration)
    body.applyForce(f, arm);
  else
    body.applyImpulse(f, arm);
  body.activate();
}

void Rigidbody::AddExplosionForce(float force, const vec3& center, float radius, float upwardsModifier, ForceMode mode) {
  vec3 target = WorldCenterOfMass();
  float distance = glm::distance(target, center);
  // A radius of zero or less means no limit, and no falloff below.
  if (radius > 0 && distance > radius) return;
  vec3 away = target - (center - vec3(0, upwardsModifier, 0));
  // A target right at the lowered centre has no direction to normalize, so it is pushed straight
  // up.
  vec3 direction = glm::length(away) > 1e-6f ? glm::normalize(away) : vec3(0, 1, 0);
  // Measured from the real centre, not the lowered one: at distance 4 of radius 10, a force of 100
  // becomes 60.
  float falloff = radius > 0 ? 1.0f - distance / radius : 1.0f;
  AddForce(direction * force * falloff, mode);
}

// With a record this only notes a target, and the body has not moved on return; without one the
// object is placed at once.
void Rigidbody::MovePosition(const vec3& position) {
  if (_record)
    _record->movePosition = position;
  else
    transform().SetPosition(position);
}

void Rigidbody::MoveRotation(const quat& rotation) {
  if (_record)
    _record->moveRotation = glm::normalize(rotation);
  else
    transform().SetRotation(rotation);
}

void Rigidbody::Sleep() {
  if (!_record) return;
  btRigidBody& body = *_record->body;
  // Zeroed so that the body does not carry on with its old motion when it wakes.
  body.setLinearVelocity(btVector3(0, 0, 0));
  body.setAngularVelocity(btVector3(0, 0, 0));
  body.setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  // Without true, Bullet leaves kinematic bodies as they are.
  if (_record) _record->body->activate(true);
}

bool Rigidbody::IsSleeping() const { return _record && _record->body->getActivationState() == ISLAND_SLEEPING; }

void Rigidbody::DescribeFields(FieldWriter& w) const {
  w.Property("mass", _mass, &Rigidbody::SetMass);
  w.Property("drag", _drag, &Rigidbody::SetDrag);
  w.Property("angularDrag", _angularDrag, &Rigidbody::SetAngularDrag);
  w("sleepVelocities", _sleepVelocities);
  w.Property("useGravity", _useGravity, &Rigidbody::SetUseGravity);
  w.Property("isKinematic", _isKinematic, &Rigidbody::SetKinematic);
  w.Property("constraints", _constraints, &Rigidbody::SetConstraints);
  w.Show("interpolate", _interpolation == RigidbodyInterpolation::Interpolate);
  w.Property("interpolation", _interpolation, &Rigidbody::SetInterpolation);
  w.Show("centerOfMass", _record ? _record->com : _centerOfMass);
  w("_customCenterOfMass", _customCenterOfMass);
  w("_centerOfMass", _centerOfMass);
}

void Rigidbody::DescribeObject(nlohmann::ordered_json& objectEntry) const {
  // The getters give the Bullet body's current motion, or the stored values without a record.
  objectEntry["body"] = {{"kinematic", _isKinematic},
                         {"mass", _mass},
                         {"velocity", Vec(Velocity())},
                         {"angularVelocity", Vec(AngularVelocity())},
                         {"sleeping", IsSleeping()}};
}

}  // namespace vindra
