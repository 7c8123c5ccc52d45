// Base of the 2D collision shapes, in the x/y plane of the scene. Like the 3D colliders: static
// without an enabled Rigidbody2D on the object or above it, otherwise part of the nearest one.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/PhysicMaterial.h"

namespace vindra {

class Rigidbody2D;
struct Collider2DRecord;

// A convex piece of a 2D shape, in the collider's local plane (scale applied).
struct ShapePiece2D {
  std::vector<vec2> polygon;  // convex, 3..8 corners; empty for a circle
  vec2 center{0};             // circles
  float radius = 0;
};

class Collider2D : public Component {
 public:
  bool IsTrigger() const { return _isTrigger; }
  void SetTrigger(bool trigger);
  const vec2& Offset() const { return _offset; }
  void SetOffset(const vec2& offset);
  const PhysicMaterial& Material() const { return _material; }
  void SetMaterial(const PhysicMaterial& material);
  Rigidbody2D* AttachedRigidbody() const;
  // Whether the world point (x, y) lies inside the shape.
  bool OverlapPoint(const vec2& point) const;

  void OnEnable() override;
  void OnDisable() override;
  void DescribeFields(FieldWriter& w) const override;

  // The shape at a scale of the object's x and y, offset included.
  virtual std::vector<ShapePiece2D> BuildPieces(const vec2& scale) const = 0;
  Collider2DRecord* Record() const { return _record; }
  void SetRecord(Collider2DRecord* record) { _record = record; }

 protected:
  void ShapeChanged();

 private:
  Collider2DRecord* _record = nullptr;
  PhysicMaterial _material;
  vec2 _offset{0};
  bool _isTrigger = false;
};

}  // namespace vindra
