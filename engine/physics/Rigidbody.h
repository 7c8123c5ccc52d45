// A body moved by 3D physics: dynamic (forces, gravity, collisions) or kinematic (moved by its
// transform or MovePosition, pushing dynamic bodies). Its colliders are on its object and children.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace vindra {

struct BodyRecord;

// How AddForce and AddTorque change motion: Force and Acceleration act over the next fixed step,
// Impulse and VelocityChange at once; Acceleration and VelocityChange ignore the mass.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

enum class RigidbodyInterpolation { None, Interpolate };

// Freezes motion along or about world axes.
enum class RigidbodyConstraints : uint32_t {
  None = 0,
  FreezePositionX = 1u << 1,
  FreezePositionY = 1u << 2,
  FreezePositionZ = 1u << 3,
  FreezeRotationX = 1u << 4,
  FreezeRotationY = 1u << 5,
  FreezeRotationZ = 1u << 6,
  FreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
  FreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
  FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
  return (static_cast<uint32_t>(set) & static_cast<uint32_t>(flag)) != 0;
}

class Rigidbody : public Component {
 public:
  float Mass() const { return _mass; }  // kilograms, at least 1e-7
  void SetMass(float mass);
  // Linear and angular damping per second: velocity shrinks by 1 / (1 + drag · dt) each step.
  float Drag() const { return _drag; }
  void SetDrag(float drag);
  float AngularDrag() const { return _angularDrag; }
  void SetAngularDrag(float drag);
  // Below these speeds (m/s, rad/s) for a while, the body may fall asleep with its neighbours;
  // negative values take the world's. Raise them for pieces that would tremble on a heap for ever.
  vec2 SleepVelocities() const { return _sleepVelocities; }
  void SetSleepVelocities(float linear, float angular);
  bool UseGravity() const { return _useGravity; }
  void SetUseGravity(bool use);
  bool IsKinematic() const { return _isKinematic; }
  // Switching zeroes the velocities.
  void SetKinematic(bool kinematic);
  RigidbodyConstraints Constraints() const { return _constraints; }
  void SetConstraints(RigidbodyConstraints constraints);
  RigidbodyInterpolation Interpolation() const { return _interpolation; }
  // With Interpolate, the object is drawn between the last two fixed steps.
  void SetInterpolation(RigidbodyInterpolation interpolation);

  vec3 Velocity() const;  // metres per second
  void SetVelocity(const vec3& velocity);
  vec3 AngularVelocity() const;  // radians per second about world axes
  void SetAngularVelocity(const vec3& velocity);
  // The body's pose at the last step (the object's may be interpolated).
  vec3 Position() const;
  quat Rotation() const;
  // In the object's local axes, metres from its origin; by default the volume-weighted centre of
  // its solid colliders.
  vec3 CenterOfMass() const;
  void SetCenterOfMass(const vec3& local);
  void ResetCenterOfMass();
  vec3 WorldCenterOfMass() const;
  vec3 GetPointVelocity(const vec3& worldPoint) const;

  void AddForce(const vec3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const vec3& torque, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const vec3& force, const vec3& position, ForceMode mode = ForceMode::Force);
  // The same in the body's own axes: (0, 0, 1) pushes along its forward, whichever way it faces.
  void AddRelativeForce(const vec3& force, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(const vec3& torque, ForceMode mode = ForceMode::Force);
  // A force falling off linearly to zero at `radius` from `center`, along the direction from the
  // centre (lowered by `upwardsModifier`) to the centre of mass.
  void AddExplosionForce(float force, const vec3& center, float radius, float upwardsModifier = 0,
                         ForceMode mode = ForceMode::Force);
  // The body travels to the pose during the next step, pushing what it meets. A dynamic body
  // gets its velocities from before the move back after that step, so one held in place by a
  // move every frame neither falls nor gathers speed.
  void MovePosition(const vec3& position);
  void MoveRotation(const quat& rotation);

  void Sleep();
  void WakeUp();
  bool IsSleeping() const;

  void OnEnable() override;
  void OnDisable() override;
  void DescribeFields(FieldWriter& w) const override;
  void DescribeObject(nlohmann::ordered_json& objectEntry) const override;
  Component* AddCopyTo(GameObject& to) const override { return to.AddComponent<Rigidbody>(); }

  BodyRecord* Record() const { return _record; }
  void SetRecord(BodyRecord* record) { _record = record; }

 private:
  void SettingsChanged();

  BodyRecord* _record = nullptr;
  float _mass = 1;
  float _drag = 0;
  float _angularDrag = 0.05f;
  vec2 _sleepVelocities{-1, -1};
  bool _useGravity = true;
  bool _isKinematic = false;
  bool _customCenterOfMass = false;
  bool _missingWorldLogged = false;
  RigidbodyConstraints _constraints = RigidbodyConstraints::None;
  RigidbodyInterpolation _interpolation = RigidbodyInterpolation::None;
  vec3 _centerOfMass{0};
  // Motion given before the body is in a world, handed to it when it joins.
  vec3 _velocity{0};
  vec3 _angularVelocity{0};
  vec3 _pendingForce{0};
  vec3 _pendingTorque{0};

  friend class BulletScene;
};

}  // namespace vindra
