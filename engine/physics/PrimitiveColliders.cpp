// Bullet shapes of the box, sphere and capsule colliders.
#include "engine/physics/PrimitiveColliders.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BulletConvert.h"
#include "engine/physics/ColliderShape.h"

namespace vindra {

namespace {

// Bullet's default margin, kept inside thin shapes so that they do not turn inside out.
constexpr float kMargin = 0.04f;
// Floor for half extents and radii, so that a zero size or scale still gives a shape with some
// volume.
constexpr float kSmallest = 1e-4f;

float LargestAxis(const vec3& v) { return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}); }

// The caller works out the volume from the same clamped sizes it gave the shape.
std::unique_ptr<ColliderShape> Wrap(std::unique_ptr<btCollisionShape> shape, float volume) {
  auto out = std::make_unique<ColliderShape>();
  out->shape = std::move(shape);
  out->volume = volume;
  return out;
}

}  // namespace

void BoxCollider::SetSize(const vec3& size) {
  _size = size;
  // Called after the field is stored, so that a shape built from here on uses the new size.
  ShapeChanged();
}

void BoxCollider::SetCenter(const vec3& center) {
  _center = center;
  ShapeChanged();
}

std::unique_ptr<ColliderShape> BoxCollider::BuildShape(const vec3& scale, bool) const {
  // abs lets mirrored scales and negative sizes through: size (2, 1, 1) at scale (1, -3, 1) gives
  // half extents (1, 1.5, 0.5).
  vec3 half = glm::max(glm::abs(_size * scale) * 0.5f, vec3(kSmallest));
  auto box = std::make_unique<btBoxShape>(ToBt(half));
  // A quarter of the thinnest half extent until that reaches kMargin: a half extent of 0.02 gets
  // 0.005, and from 0.16 up the margin stays 0.04.
  box->setMargin(std::min(kMargin, 0.25f * std::min({half.x, half.y, half.z})));
  return Wrap(std::move(box), 8 * half.x * half.y * half.z);
}

void BoxCollider::DescribeFields(FieldWriter& w) const {
  Collider::DescribeFields(w);
  w.Property("size", _size, &BoxCollider::SetSize);
  w.Property("center", _center, &BoxCollider::SetCenter);
}

void SphereCollider::SetRadius(float radius) {
  _radius = radius;
  ShapeChanged();
}

void SphereCollider::SetCenter(const vec3& center) {
  _center = center;
  ShapeChanged();
}

std::unique_ptr<ColliderShape> SphereCollider::BuildShape(const vec3& scale, bool) const {
  // A sphere cannot be stretched: radius 0.5 at scale (1, 2, -3) becomes 1.5.
  float r = std::max(kSmallest, std::fabs(_radius) * LargestAxis(scale));
  return Wrap(std::make_unique<btSphereShape>(r), 4.0f / 3.0f * Math::Pi * r * r * r);
}

void SphereCollider::DescribeFields(FieldWriter& w) const {
  Collider::DescribeFields(w);
  w.Property("radius", _radius, &SphereCollider::SetRadius);
  w.Property("center", _center, &SphereCollider::SetCenter);
}

void CapsuleCollider::SetRadius(float radius) {
  _radius = radius;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  _height = height;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(Axis axis) {
  _direction = axis;
  ShapeChanged();
}

void CapsuleCollider::SetCenter(const vec3& center) {
  _center = center;
  ShapeChanged();
}

std::unique_ptr<ColliderShape> CapsuleCollider::BuildShape(const vec3& scale, bool) const {
  const int axis = static_cast<int>(_direction);
  const vec3 s = glm::abs(scale);
  // The caps stay round, so the larger of the two scale axes across the capsule scales the radius.
  float across = axis == 0 ? std::max(s.y, s.z) : axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y);
  float r = std::max(kSmallest, std::fabs(_radius) * across);
  // Bullet's capsule height leaves out the caps, so they are taken off the full height. Height 2
  // and radius 0.5 leave a cylinder of 1; with the radius scaled to 1 nothing is left and the
  // capsule becomes a sphere.
  float cylinder = std::max(0.0f, std::fabs(_height) * s[axis] - 2 * r);
  std::unique_ptr<btCollisionShape> shape;
  // Bullet has a separate class per axis; the plain btCapsuleShape stands along Y.
  if (axis == 0)
    shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
  else if (axis == 1)
    shape = std::make_unique<btCapsuleShape>(r, cylinder);
  else
    shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
  // Cylinder plus the two caps, which make one whole sphere: radius 0.5 and cylinder 1 give about
  // 1.31.
  return Wrap(std::move(shape), Math::Pi * r * r * (cylinder + 4.0f / 3.0f * r));
}

void CapsuleCollider::DescribeFields(FieldWriter& w) const {
  Collider::DescribeFields(w);
  w.Property("radius", _radius, &CapsuleCollider::SetRadius);
  w.Property("height", _height, &CapsuleCollider::SetHeight);
  w.Property("direction", _direction, &CapsuleCollider::SetDirection);
  w.Property("center", _center, &CapsuleCollider::SetCenter);
}

}  // namespace vindra
