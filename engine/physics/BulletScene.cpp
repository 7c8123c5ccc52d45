// Registration of bodies and colliders, which body a collider moves with, their own Bullet
// objects, the pair filter and the layer matrix.
#include "engine/physics/BulletScene.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/RecordList.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace vindra {

// Ties components to Bullet objects through records that the scene owns. A collider with a body
// above it joins that body's list and marks it stale, to be built in later; one without gets a
// static object of its own at once. Triggers on a body also have their own object, which follows
// the body. Each object's user pointer leads to an ObjectTag, and the pair filter decides from
// those tags and the layer matrix, so a tag must be filled before its object enters the world.
void ApplyMaterial(btCollisionObject& object, const PhysicMaterial& material) {
  // Bullet multiplies the two values of a pair, so the roots yield a geometric mean: 0.4 against
  // 0.9 gives 0.6.
  object.setFriction(std::sqrt(std::max(0.0f, material.friction)));
  object.setRestitution(std::sqrt(std::clamp(material.bounciness, 0.0f, 1.0f)));
}

// Without a compound the body's shape is its one part, whatever the index says. With one, an index
// out of range gives null.
ColliderRecord* BodyRecord::PartAt(int childIndex) const {
  if (parts.empty()) return nullptr;
  if (!compound) return parts[0];
  return childIndex >= 0 && static_cast<size_t>(childIndex) < parts.size() ? parts[childIndex] : nullptr;
}

BulletScene::BulletScene(const PhysicsWorld::Settings& settings) : _settings(settings) {
  // All bits set: every layer collides with every other until SetLayersCollide clears a pair.
  _layerMatrix.fill(~0u);
  _filter.scene = this;
  // The world keeps only a pointer to _filter, which in turn points back to this scene.
  _world.getPairCache()->setOverlapFilterCallback(&_filter);
  _world.setGravity(ToBt(settings.gravity));
  _world.getSolverInfo().m_numIterations = settings.solverIterations;
}

BulletScene::~BulletScene() {
  for (auto& b : _bodies) {
    // Objects leave the world before the records that own them are freed, and the components lose
    // their pointers to those records.
    RemoveBodyFromWorld(*b);
    b->rigidbody->SetRecord(nullptr);
  }
  for (auto& c : _colliders) {
    DropOwnObject(*c);
    c->collider->SetRecord(nullptr);
  }
}

bool BulletScene::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  auto* tagA = static_cast<const ObjectTag*>(static_cast<btCollisionObject*>(a->m_clientObject)->getUserPointer());
  auto* tagB = static_cast<const ObjectTag*>(static_cast<btCollisionObject*>(b->m_clientObject)->getUserPointer());
  return tagA && tagB && scene->ShouldPair(*tagA, *tagB);
}

// Triggers need a body on one side; solid pairs need a dynamic body. A body with no solid
// collider is only there to carry its triggers.
bool BulletScene::ShouldPair(const ObjectTag& a, const ObjectTag& b) const {
  // Keeps a body from pairing with its own triggers.
  if (a.body && a.body == b.body) return false;
  // A tag without a collider belongs to a body's main object, so its body is set.
  auto hollow = [](const ObjectTag& t) { return !t.collider && t.body->parts.empty(); };
  if (hollow(a) || hollow(b)) return false;
  if (!LayersCollide(a.layer, b.layer)) return false;
  if (a.trigger || b.trigger) return a.body || b.body;
  // A kinematic body against a static wall gives false; a dynamic one against the same wall gives
  // true.
  return (a.body && !a.body->kinematic) || (b.body && !b.body->kinematic);
}

// The own object comes first because a trigger on a body has both; a solid part is represented by
// the body's object.
btCollisionObject* BulletScene::ObjectOf(const ColliderRecord& collider) const {
  if (collider.object) return collider.object.get();
  return collider.body ? collider.body->body.get() : nullptr;
}

BodyRecord* BulletScene::AddBody(Rigidbody& rigidbody) {
  auto owned = std::make_unique<BodyRecord>();
  BodyRecord& b = *owned;
  b.rigidbody = &rigidbody;
  b.transform = &rigidbody.transform();
  b.interpolate = rigidbody.Interpolation() == RigidbodyInterpolation::Interpolate;
  b.index = _bodies.size();
  b.tag.body = &b;
  // Mass 1 and the empty shape only get the body constructed. RebuildBody sets the real ones and
  // adds it to the world.
  btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &b.empty);
  b.body = std::make_unique<btRigidBody>(info);
  b.body->setUserPointer(&b.tag);
  _bodies.push_back(std::move(owned));
  // Must come before ReattachSubtree, since OwnerOf only accepts a Rigidbody that has a record.
  rigidbody.SetRecord(&b);
  ReattachSubtree(rigidbody.gameObject());
  return &b;
}

void BulletScene::RemoveBody(BodyRecord& b) {
  RemoveBodyFromWorld(b);
  // With the record gone, OwnerOf passes over this body below and finds the next one up, if any.
  b.rigidbody->SetRecord(nullptr);
  for (ColliderRecord* c : b.followers) DropOwnObject(*c);
  std::vector<ColliderRecord*> colliders = std::move(b.colliders);
  for (ColliderRecord* c : colliders) {
    // Cleared first so that Attach, which calls Detach, does not rebuild the body being removed.
    c->body = nullptr;
    Attach(*c, OwnerOf(*c->collider));
  }
  SwapRemove(_bodies, b);
}

ColliderRecord* BulletScene::AddCollider(Collider& collider) {
  auto owned = std::make_unique<ColliderRecord>();
  ColliderRecord& c = *owned;
  c.collider = &collider;
  c.transform = &collider.transform();
  c.index = _colliders.size();
  _colliders.push_back(std::move(owned));
  collider.SetRecord(&c);
  Attach(c, OwnerOf(collider));
  return &c;
}

void BulletScene::RemoveCollider(ColliderRecord& c) {
  // Detach rebuilds the body if this collider was built into it, so no compound still holds the
  // shape when the record is freed.
  Detach(c);
  _contacts.Forget(c);
  c.collider->SetRecord(nullptr);
  SwapRemove(_colliders, c);
}

void BulletScene::ColliderChanged(ColliderRecord& c) {
  c.shapeStale = true;
  // With a body, the work waits for its rebuild, so several changes cost one.
  if (c.body) {
    c.body->stale = true;
  } else if (c.object) {
    // The object points at the old shape, so it goes before EnsureShape replaces that shape.
    DropOwnObject(c);
    EnsureShape(c, true);
    MakeOwnObject(c);
  }
}

// The nearest enabled body on the collider's object or above it.
BodyRecord* BulletScene::OwnerOf(const Collider& collider) const {
  for (const Transform* t = &collider.transform(); t; t = t->Parent())
    for (const auto& component : t->gameObject().Components())
      if (auto* rb = dynamic_cast<Rigidbody*>(component.get()); rb && rb->Record()) return rb->Record();
  return nullptr;
}

// Colliders below a nearer body keep it: OwnerOf returns that body again and Attach then does
// nothing.
void BulletScene::ReattachSubtree(GameObject& root) {
  for (Collider* collider : root.GetComponentsInChildren<Collider>())
    if (ColliderRecord* c = collider->Record()) Attach(*c, OwnerOf(*collider));
}

void BulletScene::Attach(ColliderRecord& c, BodyRecord* owner) {
  // A new record has a null body too, so a null owner counts as settled only once the collider has
  // its own object.
  if (c.body == owner && (owner || c.object)) return;
  Detach(c);
  if (!StaysInWorld(*c.collider)) return;  // on its way out; its own OnDisable follows
  c.body = owner;
  c.tag.body = owner;
  if (owner) {
    owner->colliders.push_back(&c);
    owner->stale = true;
  } else {
    EnsureShape(c, true);
    MakeOwnObject(c);
  }
}

// A body's shape holds its parts' shapes, so it is rebuilt at once when one leaves.
void BulletScene::Detach(ColliderRecord& c) {
  BodyRecord* b = c.body;
  if (!b) {
    DropOwnObject(c);
    return;
  }
  // Erased before the rebuild, which would otherwise classify this collider again.
  std::erase(b->colliders, &c);
  // A collider attached since the last build is in neither list; the body's shape does not hold
  // it, so no rebuild is needed.
  bool built = std::find(b->parts.begin(), b->parts.end(), &c) != b->parts.end() ||
               std::find(b->followers.begin(), b->followers.end(), &c) != b->followers.end();
  DropOwnObject(c);
  c.body = nullptr;
  c.tag.body = nullptr;
  if (built) RebuildBody(*b);
}

void BulletScene::EnsureShape(ColliderRecord& c, bool allowConcave) {
  vec3 scale = c.collider->transform().LossyScale();
  // The shape is reused only while scale, concavity and the collider's own settings are unchanged.
  if (c.shape && !c.shapeStale && c.builtScale == scale && c.builtConcave == allowConcave) return;
  c.shape = c.collider->BuildShape(scale, allowConcave);
  c.builtScale = scale;
  c.builtConcave = allowConcave;
  c.shapeStale = false;
}

// Bullet places a body by its centre of mass: an unrotated object at height 1 with com at height
// 0.5 gives a pose at 1.5.
btTransform BulletScene::ObjectPose(const BodyRecord& b) const {
  const Transform& t = b.rigidbody->transform();
  quat rotation = t.Rotation();
  return ToBt(t.Position() + rotation * b.com, rotation);
}

// Depends on b.com, so it must be called again when that changes. Body at x = 10, com at 1,
// collider centred at 12, no rotation: the offset is 12 - 11 = 1.
btTransform BulletScene::ShapePoseInBody(const BodyRecord& b, const ColliderRecord& c) const {
  const Transform& bt = b.rigidbody->transform();
  const Transform& ct = c.collider->transform();
  quat inverse = glm::inverse(bt.Rotation());
  vec3 origin = bt.Position() + bt.Rotation() * b.com;
  vec3 centre = ct.Position() + ct.Rotation() * (c.collider->ShapeCenter() * ct.LossyScale());
  return ToBt(inverse * (centre - origin), glm::normalize(inverse * ct.Rotation()));
}

void BulletScene::MakeOwnObject(ColliderRecord& c) {
  if (!c.object) c.object = std::make_unique<btCollisionObject>();
  btCollisionObject& o = *c.object;
  // Taking out an object that is already in drops its pairs, so adding it again filters them by
  // the new tag.
  if (o.getBroadphaseHandle()) _world.removeCollisionObject(&o);
  const bool trigger = c.collider->IsTrigger();
  c.tag = {c.body, &c, c.collider->gameObject().Layer(), trigger};
  o.setUserPointer(&c.tag);
  o.setCollisionShape(c.shape->shape.get());
  // A trigger on a body moves with it, hence kinematic rather than static.
  int flags = c.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  if (trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  o.setCollisionFlags(flags);
  ApplyMaterial(o, c.collider->Material());
  // Triggers stay awake so that pairs with sleeping or kinematic bodies are still tested.
  o.forceActivationState(trigger ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  const Transform& t = c.collider->transform();
  // A follower's pose comes from inBody and the body's Bullet pose, so both must be current by
  // now.
  btTransform pose = c.body ? c.body->body->getWorldTransform() * c.inBody
                            : ToBt(t.Position() + t.Rotation() * (c.collider->ShapeCenter() * t.LossyScale()), t.Rotation());
  o.setWorldTransform(pose);
  o.setInterpolationWorldTransform(pose);
  c.version = t.Version();
  // Group and mask are left fully open; PairFilter makes the decision.
  _world.addCollisionObject(&o, -1, -1);
  _changed = true;
}

void BulletScene::DropOwnObject(ColliderRecord& c) {
  if (!c.object) return;
  if (c.object->getBroadphaseHandle()) _world.removeCollisionObject(c.object.get());
  c.object.reset();
  _changed = true;
}

void BulletScene::RemoveBodyFromWorld(BodyRecord& b) {
  if (!b.inWorld) return;
  _world.removeRigidBody(b.body.get());
  b.inWorld = false;
}

void BulletScene::AddBodyToWorld(BodyRecord& b) {
  _world.addRigidBody(b.body.get(), -1, -1);
  b.inWorld = true;
  ApplyBodySettings(b);  // after adding: the world sets its own gravity on bodies it takes in
}

vec3 BulletScene::Gravity() const { return ToVec(_world.getGravity()); }

void BulletScene::SetGravity(const vec3& gravity) {
  _world.setGravity(ToBt(gravity));
  for (auto& b : _bodies)
    if (b->rigidbody->UseGravity()) {
      // Bodies with gravity off are skipped and keep their zero. The others are woken, as a
      // sleeping body would not react.
      b->body->setGravity(ToBt(gravity));
      b->body->activate();
    }
}

// Both layers must lie in 0 to 31, the width of a matrix row. Turning off 2 and 5 clears bit 5 of
// row 2 and bit 2 of row 5, so the order of arguments never matters.
void BulletScene::SetLayersCollide(int a, int b, bool collide) {
  auto set = [&](int row, int column) {
    _layerMatrix[row] = collide ? (_layerMatrix[row] | (1u << column)) : (_layerMatrix[row] & ~(1u << column));
  };
  set(a, b);
  set(b, a);
  ReaddLayers(a, b);
}

// Taking an object out and back in drops its pairs and finds them again through the filter.
void BulletScene::ReaddLayers(int a, int b) {
  for (auto& body : _bodies)
    if (body->inWorld && (body->tag.layer == a || body->tag.layer == b)) {
      RemoveBodyFromWorld(*body);
      AddBodyToWorld(*body);
    }
  // Covers static colliders and triggers on bodies alike; MakeOwnObject does the removal and the
  // adding.
  for (auto& c : _colliders)
    if (c->object && (c->tag.layer == a || c->tag.layer == b)) MakeOwnObject(*c);
}

}  // namespace vindra
