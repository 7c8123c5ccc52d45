// Base of the 3D collision shapes. A collider with no enabled Rigidbody on its object or an
// ancestor is static; otherwise it moves with the nearest such body, and several colliders under
// one body form a compound. Shapes follow the object's world scale.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/physics/PhysicMaterial.h"

namespace vindra {

class Rigidbody;
struct ColliderRecord;
struct ColliderShape;

class Collider : public Component {
 public:
  // A trigger reports overlaps (OnTrigger*) and pushes nothing.
  bool IsTrigger() const { return _isTrigger; }
  void SetTrigger(bool trigger);
  const PhysicMaterial& Material() const { return _material; }
  void SetMaterial(const PhysicMaterial& material);
  // The body this collider moves with; null when static or not in a world.
  Rigidbody* AttachedRigidbody() const;
  // World-space box around the shape; empty when the collider is not in a world.
  Bounds GetBounds() const;

  void OnEnable() override;
  void OnDisable() override;
  void DescribeFields(FieldWriter& w) const override;

  // For the physics world: the shape at a world scale, centred on ShapeCenter(). A concave shape
  // is only asked for where it may be used (static or kinematic).
  virtual std::unique_ptr<ColliderShape> BuildShape(const vec3& scale, bool allowConcave) const = 0;
  // The shape's centre in the object's local (unscaled) space.
  virtual vec3 ShapeCenter() const = 0;
  ColliderRecord* Record() const { return _record; }
  void SetRecord(ColliderRecord* record) { _record = record; }

 protected:
  // Subclasses call it after changing what BuildShape makes.
  void ShapeChanged();

 private:
  ColliderRecord* _record = nullptr;
  PhysicMaterial _material;
  bool _isTrigger = false;
};

}  // namespace vindra
