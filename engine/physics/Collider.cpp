// Collider registration with the physics world and the fields every collider shares.
#include "engine/physics/Collider.h"

#include "engine/physics/BulletConvert.h"
#include "engine/physics/BulletScene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace vindra {

void Collider::OnEnable() {
  // Without a world nothing is registered here: _record stays null, and later change notices,
  // bounds and body lookups take their empty paths.
  if (PhysicsWorld* world = PhysicsWorld::Find()) world->Scene().AddCollider(*this);
}

void Collider::OnDisable() {
  if (_record) PhysicsWorld::Find()->Scene().RemoveCollider(*_record);
}

void Collider::SetTrigger(bool trigger) {
  // An unchanged value returns before ShapeChanged, so the scene is not notified.
  if (_isTrigger == trigger) return;
  _isTrigger = trigger;
  ShapeChanged();
}

void Collider::SetMaterial(const PhysicMaterial& material) {
  if (_material == material) return;
  _material = material;
  ShapeChanged();
}

void Collider::ShapeChanged() {
  if (_record) PhysicsWorld::Find()->Scene().ColliderChanged(*_record);
}

Rigidbody* Collider::AttachedRigidbody() const { return _record && _record->body ? _record->body->rigidbody : nullptr; }

Bounds Collider::GetBounds() const {
  if (!_record) return {};
  // Comes before the checks and the pose below, because a sync can replace a shape or object whose
  // scale or layer changed.
  PhysicsWorld::Find()->SyncTransforms();
  if (!_record->shape || (!_record->object && !_record->body)) return {};
  // Static colliders and triggers have an object with its own world pose. A solid part of a body
  // combines two poses: an unrotated body at x = 5 with inBody at x = 2 gives 7.
  btTransform pose = _record->object ? _record->object->getWorldTransform()
                                     : _record->body->body->getWorldTransform() * _record->inBody;
  btVector3 lo, hi;
  _record->shape->shape->getAabb(pose, lo, hi);
  return Bounds::FromMinMax(ToVec(lo), ToVec(hi));
}

void Collider::DescribeFields(FieldWriter& w) const {
  w.Property("isTrigger", _isTrigger, &Collider::SetTrigger);
  w("friction", _material.friction);
  w("bounciness", _material.bounciness);
  w.Show("attachedRigidbody", static_cast<const Component*>(AttachedRigidbody()));
}

}  // namespace vindra
