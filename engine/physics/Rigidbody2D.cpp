// 2D body settings and motion, kept in its Box2D body once it is in a world.
#include "engine/physics/Rigidbody2D.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Box2DScene.h"

namespace vindra {

// Keeps a 2D body's settings in fields and its motion in the Box2D body while it has a record.
// OnEnable adds the body to the world and gives it the stored velocities; OnDisable reads them
// back before the body is removed, so they last through a disable. Setting changes are stored
// first and then pushed to the body through SettingsChanged. Without a record, velocities are
// stored for later, but forces and torques have no effect.
void Rigidbody2D::OnEnable() {
  PhysicsWorld2D* world = PhysicsWorld2D::Find();
  if (!world) {
    if (!std::exchange(_missingWorldLogged, true))
      Debug::LogError("Rigidbody2D on '" + gameObject().name +
                      "' has no PhysicsWorld2D to live in; add one with engine.AddSystem<PhysicsWorld2D>()");
    return;
  }
  b2Body& body = *world->Scene().AddBody(*this)->body;
  body.SetLinearVelocity(ToB2(_velocity));
  body.SetAngularVelocity(_angularVelocity);
}

void Rigidbody2D::OnDisable() {
  // There is no record if OnEnable found no world.
  if (!_record) return;
  // Read while the record is there, since the getters would otherwise return the old stored
  // values.
  _velocity = Velocity();
  _angularVelocity = AngularVelocity();
  PhysicsWorld2D::Find()->Scene().RemoveBody(*_record);
}

void Rigidbody2D::SettingsChanged() {
  // Nothing is pushed to a stale record or before the body is in a world; the fields keep the
  // value.
  if (_record && !_record->stale) PhysicsWorld2D::Find()->Scene().ApplyBodySettings(*_record);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  _bodyType = type;
  SettingsChanged();
}

void Rigidbody2D::SetGravityScale(float scale) {
  _gravityScale = scale;
  SettingsChanged();
}

void Rigidbody2D::SetMass(float mass) {
  // Keeps the mass above zero, whatever is passed in.
  _mass = std::max(1e-7f, mass);
  SettingsChanged();
}

void Rigidbody2D::SetDrag(float drag) {
  // Negative damping would speed the body up, so it becomes 0.
  _drag = std::max(0.0f, drag);
  SettingsChanged();
}

void Rigidbody2D::SetAngularDrag(float drag) {
  _angularDrag = std::max(0.0f, drag);
  SettingsChanged();
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
  _freezeRotation = freeze;
  SettingsChanged();
}

vec2 Rigidbody2D::Velocity() const {
  if (!_record) return _velocity;
  b2Vec2 v = _record->body->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(const vec2& velocity) {
  // Box2D itself wakes the body for a velocity other than zero and ignores the call on a static
  // body.
  if (_record)
    _record->body->SetLinearVelocity(ToB2(velocity));
  else
    _velocity = velocity;
}

float Rigidbody2D::AngularVelocity() const { return _record ? _record->body->GetAngularVelocity() : _angularVelocity; }

void Rigidbody2D::SetAngularVelocity(float velocity) {
  if (_record)
    _record->body->SetAngularVelocity(velocity);
  else
    _angularVelocity = velocity;
}

vec2 Rigidbody2D::Position() const {
  if (!_record) return vec2(transform().Position());
  b2Vec2 p = _record->body->GetPosition();
  return {p.x, p.y};
}

float Rigidbody2D::Rotation() const {
  // Box2D keeps angles in radians, while callers get degrees, as from EulerAngles.
  return _record ? _record->body->GetAngle() * Math::Rad2Deg : transform().EulerAngles().z;
}

void Rigidbody2D::AddForce(const vec2& force, ForceMode2D mode) {
  if (!_record) return;
  // Both calls act at the centre of mass, so they cause no spin, and true wakes a sleeping body.
  // Box2D applies them to dynamic bodies only.
  if (mode == ForceMode2D::Force)
    _record->body->ApplyForceToCenter(ToB2(force), true);
  else
    _record->body->ApplyLinearImpulseToCenter(ToB2(force), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (!_record) return;
  if (mode == ForceMode2D::Force)
    _record->body->ApplyTorque(torque, true);
  else
    _record->body->ApplyAngularImpulse(torque, true);
}

void Rigidbody2D::MovePosition(const vec2& position) {
  // With a record this is only a target for the step; without one the object moves at once and
  // keeps its z, which 2D physics does not use.
  if (_record)
    _record->movePosition = position;
  else
    transform().SetPosition({position.x, position.y, transform().Position().z});
}

void Rigidbody2D::MoveRotation(float degrees) {
  // Stored in radians for Box2D: 180 degrees becomes about 3.14.
  if (_record) _record->moveRotation = degrees * Math::Deg2Rad;
}

// A body without a record counts as awake.
bool Rigidbody2D::IsSleeping() const { return _record && !_record->body->IsAwake(); }

void Rigidbody2D::WakeUp() {
  if (_record) _record->body->SetAwake(true);
}

void Rigidbody2D::DescribeFields(FieldWriter& w) const {
  w.Show("bodyType", static_cast<int>(_bodyType));
  w("gravityScale", _gravityScale);
  w("mass", _mass);
  w("drag", _drag);
  w("angularDrag", _angularDrag);
  w("freezeRotation", _freezeRotation);
}

void Rigidbody2D::DescribeObject(nlohmann::ordered_json& objectEntry) const {
  vec2 v = Velocity();
  // The 2D values are written as three-component arrays: velocity (3, 4) becomes [3, 4, 0], and
  // the spin about z goes last. A static body shows as not kinematic.
  objectEntry["body"] = {{"kinematic", _bodyType == RigidbodyType2D::Kinematic},
                         {"mass", _mass},
                         {"velocity", nlohmann::ordered_json::array({v.x, v.y, 0.0f})},
                         {"angularVelocity", nlohmann::ordered_json::array({0.0f, 0.0f, AngularVelocity()})},
                         {"sleeping", IsSleeping()}};
}

}  // namespace vindra
