// 2D collider registration and shared fields.
#include "engine/physics/Collider2D.h"

#include "engine/physics/Box2DScene.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace vindra {

void Collider2D::OnEnable() {
  if (PhysicsWorld2D* world = PhysicsWorld2D::Find()) world->Scene().AddCollider(*this);
}

void Collider2D::OnDisable() {
  if (_record) PhysicsWorld2D::Find()->Scene().RemoveCollider(*_record);
}

// Unlike the 3D setter, this does not compare with the old value: each call on a registered
// collider notifies the scene.
void Collider2D::SetTrigger(bool trigger) {
  _isTrigger = trigger;
  ShapeChanged();
}

void Collider2D::SetOffset(const vec2& offset) {
  _offset = offset;
  ShapeChanged();
}

void Collider2D::SetMaterial(const PhysicMaterial& material) {
  _material = material;
  ShapeChanged();
}

void Collider2D::ShapeChanged() {
  if (_record) PhysicsWorld2D::Find()->Scene().ColliderChanged(*_record);
}

// Null covers two cases: no record, and a record without an owner, which is a static collider.
Rigidbody2D* Collider2D::AttachedRigidbody() const { return _record && _record->owner ? _record->owner->rigidbody : nullptr; }

bool Collider2D::OverlapPoint(const vec2& point) const {
  if (!_record) return false;
  // Runs before the fixtures are read, since those of a moved collider may be out of date until
  // then.
  PhysicsWorld2D::Find()->Scene().Sync();
  // A concave polygon is cut into several pieces, so a hit in any one fixture counts; with no
  // fixtures the answer is false.
  return std::any_of(_record->fixtures.begin(), _record->fixtures.end(), [&](const b2Fixture* f) { return f->TestPoint({point.x, point.y}); });
}

void Collider2D::DescribeFields(FieldWriter& w) const {
  w("isTrigger", _isTrigger);
  w("offset", _offset);
  w("friction", _material.friction);
  w("bounciness", _material.bounciness);
}

GameObject* RaycastHit2D::gameObject() const { return collider ? &collider->gameObject() : nullptr; }
Transform* RaycastHit2D::transform() const { return collider ? &collider->transform() : nullptr; }

}  // namespace vindra
