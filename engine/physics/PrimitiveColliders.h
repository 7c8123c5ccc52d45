// Box, sphere and capsule colliders; sizes are in the object's local units, scaled with it.
#pragma once

#include "engine/physics/Collider.h"

namespace vindra {

// Three colliders that keep their sizes and a local centre and turn them into Bullet shapes. Each
// size or centre setter stores its value and then calls ShapeChanged, while BuildShape makes a new
// shape from the current fields and the scale it is given. The centre is not part of that shape:
// ShapeCenter hands it out separately.
class BoxCollider : public Collider {
 public:
  const vec3& Size() const { return _size; }
  void SetSize(const vec3& size);
  const vec3& Center() const { return _center; }
  void SetCenter(const vec3& center);

  // allowConcave makes no difference here, as a box is convex.
  std::unique_ptr<ColliderShape> BuildShape(const vec3& scale, bool allowConcave) const override;
  vec3 ShapeCenter() const override { return _center; }
  void DescribeFields(FieldWriter& w) const override;
  // Adds a collider with default values; the fields are not copied here.
  Component* AddCopyTo(GameObject& to) const override { return to.AddComponent<BoxCollider>(); }

 private:
  vec3 _size{1};
  vec3 _center{0};
};

class SphereCollider : public Collider {
 public:
  float Radius() const { return _radius; }
  void SetRadius(float radius);
  const vec3& Center() const { return _center; }
  void SetCenter(const vec3& center);

  // The largest axis of the scale scales the radius.
  std::unique_ptr<ColliderShape> BuildShape(const vec3& scale, bool allowConcave) const override;
  vec3 ShapeCenter() const override { return _center; }
  void DescribeFields(FieldWriter& w) const override;
  Component* AddCopyTo(GameObject& to) const override { return to.AddComponent<SphereCollider>(); }

 private:
  float _radius = 0.5f;
  vec3 _center{0};
};

class CapsuleCollider : public Collider {
 public:
  // BuildShape uses the values as indices into the scale vector, so they must stay 0, 1 and 2.
  enum class Axis { X = 0, Y = 1, Z = 2 };

  float Radius() const { return _radius; }
  void SetRadius(float radius);
  // Full height, caps included; at least twice the radius.
  float Height() const { return _height; }
  void SetHeight(float height);
  Axis Direction() const { return _direction; }
  void SetDirection(Axis axis);
  const vec3& Center() const { return _center; }
  void SetCenter(const vec3& center);

  std::unique_ptr<ColliderShape> BuildShape(const vec3& scale, bool allowConcave) const override;
  vec3 ShapeCenter() const override { return _center; }
  void DescribeFields(FieldWriter& w) const override;
  Component* AddCopyTo(GameObject& to) const override { return to.AddComponent<CapsuleCollider>(); }

 private:
  float _radius = 0.5f;
  // With the default radius this leaves a cylinder of length 1 between the caps.
  float _height = 2.0f;
  Axis _direction = Axis::Y;
  vec3 _center{0};
};

}  // namespace vindra
