// A body moved by 2D physics in the x/y plane: dynamic, kinematic or static. Angles about z.
#pragma once

#include "engine/core/Component.h"

namespace vindra {

struct Body2DRecord;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Component {
 public:
  RigidbodyType2D BodyType() const { return _bodyType; }
  void SetBodyType(RigidbodyType2D type);
  float GravityScale() const { return _gravityScale; }
  void SetGravityScale(float scale);
  float Mass() const { return _mass; }  // kilograms, spread over the colliders by area
  void SetMass(float mass);
  float Drag() const { return _drag; }  // linear damping per second
  void SetDrag(float drag);
  float AngularDrag() const { return _angularDrag; }
  void SetAngularDrag(float drag);
  bool FreezeRotation() const { return _freezeRotation; }
  void SetFreezeRotation(bool freeze);

  vec2 Velocity() const;
  void SetVelocity(const vec2& velocity);
  float AngularVelocity() const;  // radians per second, counter-clockwise seen from -z
  void SetAngularVelocity(float velocity);
  vec2 Position() const;
  float Rotation() const;  // degrees about z

  void AddForce(const vec2& force, ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
  // Moves through the world during the next step (so it pushes what it meets), then keeps the
  // velocity it had.
  void MovePosition(const vec2& position);
  void MoveRotation(float degrees);

  bool IsSleeping() const;
  void WakeUp();

  void OnEnable() override;
  void OnDisable() override;
  void DescribeFields(FieldWriter& w) const override;
  void DescribeObject(nlohmann::ordered_json& objectEntry) const override;

  Body2DRecord* Record() const { return _record; }
  void SetRecord(Body2DRecord* record) { _record = record; }

 private:
  void SettingsChanged();

  Body2DRecord* _record = nullptr;
  RigidbodyType2D _bodyType = RigidbodyType2D::Dynamic;
  float _gravityScale = 1;
  float _mass = 1;
  float _drag = 0;
  float _angularDrag = 0.05f;
  bool _freezeRotation = false;
  bool _missingWorldLogged = false;
  vec2 _velocity{0};
  float _angularVelocity = 0;
};

}  // namespace vindra
