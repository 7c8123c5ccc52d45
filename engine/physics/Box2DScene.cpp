// 2D bodies and colliders in the Box2D world: registration, fixtures from collider shapes, pose
// sync before the step and write-back after it.
#include "engine/physics/Box2DScene.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RecordList.h"
#include "engine/physics/Rigidbody2D.h"

namespace vindra {

namespace {

// Mirrors rigid bodies and colliders into a Box2D world through records that link component, body
// and fixtures. A collider's fixtures sit on the nearest registered body at or above it in the
// hierarchy, or else on a static body of its own. Sync compares transform versions and pushes
// changes into Box2D before a step or query; WriteBack copies simulated poses out and stores the
// new versions, so the next Sync does not take them for outside moves. Changes to a body's
// colliders mark it stale, and SyncBody rebuilds it.
float AngleAboutZ(const quat& q) {
  vec3 right = q * vec3(1, 0, 0);
  return std::atan2(right.y, right.x);
}

vec2 Rotate(const vec2& v, float radians) {
  float c = std::cos(radians), s = std::sin(radians);
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}

b2BodyType ToB2BodyType(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Dynamic: return b2_dynamicBody;
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: break;
  }
  return b2_staticBody;
}


b2Body* CreateBodyAt(b2World& world, const Transform& t, b2BodyType type) {
  b2BodyDef def;
  def.type = type;
  def.position = ToB2(vec2(t.Position()));
  def.angle = AngleAboutZ(t.Rotation());
  return world.CreateBody(&def);
}

}  // namespace

Box2DScene::Box2DScene(const PhysicsWorld2D::Settings& settings)
    : _settings(settings), _world(ToB2(settings.gravity)) {
  // All bits set: every layer meets every other until SetLayersCollide clears a bit.
  _layerMatrix.fill(~0u);
  _world.SetContactFilter(this);
}

Box2DScene::~Box2DScene() {
  // The components can outlive the scene, so they must not keep pointers to its records.
  for (auto& b : _bodies) b->rigidbody->SetRecord(nullptr);
  for (auto& c : _colliders) c->collider->SetRecord(nullptr);
}

Collider2DRecord* Box2DScene::RecordOf(const b2Fixture* fixture) const {
  // CreateFixtures stored this pointer. Each record has its own allocation, so it stays put when
  // the list of records grows or is reordered.
  return reinterpret_cast<Collider2DRecord*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

Body2DRecord* Box2DScene::AddBody(Rigidbody2D& rigidbody) {
  auto owned = std::make_unique<Body2DRecord>();
  Body2DRecord& b = *owned;
  b.rigidbody = &rigidbody;
  b.index = _bodies.size();
  b.body = CreateBodyAt(_world, rigidbody.transform(), ToB2BodyType(rigidbody.BodyType()));
  _bodies.push_back(std::move(owned));
  rigidbody.SetRecord(&b);
  // The record must be set by now, because OwnerOf passes over bodies without one. Colliders on a
  // static body or on a body further up move to this one, while those with a nearer body stay
  // there.
  for (Collider2D* collider : rigidbody.gameObject().GetComponentsInChildren<Collider2D>())
    if (Collider2DRecord* c = collider->Record()) Attach(*c, OwnerOf(*collider));
  return &b;
}

void Box2DScene::RemoveBody(Body2DRecord& b) {
  // Cleared first so that OwnerOf skips this body and finds the next one up, or none.
  b.rigidbody->SetRecord(nullptr);
  std::vector<Collider2DRecord*> colliders = std::move(b.colliders);
  for (Collider2DRecord* c : colliders) {
    // DestroyFixtures finds the body through the owner, so the owner is cleared only afterwards.
    // Attach then has nothing to take off the body being removed.
    DestroyFixtures(*c);
    c->owner = nullptr;
    Attach(*c, OwnerOf(*c->collider));
  }
  _world.DestroyBody(b.body);
  SwapRemove(_bodies, b);
}

Collider2DRecord* Box2DScene::AddCollider(Collider2D& collider) {
  auto owned = std::make_unique<Collider2DRecord>();
  Collider2DRecord& c = *owned;
  c.collider = &collider;
  c.index = _colliders.size();
  _colliders.push_back(std::move(owned));
  collider.SetRecord(&c);
  Attach(c, OwnerOf(collider));
  return &c;
}

void Box2DScene::RemoveCollider(Collider2DRecord& c) {
  Detach(c);
  Forget(c);
  c.collider->SetRecord(nullptr);
  // The record goes last, once the owner's list, the fixtures and the contact pairs no longer
  // point to it.
  SwapRemove(_colliders, c);
}

void Box2DScene::ColliderChanged(Collider2DRecord& c) {
  // An owned collider waits for the next Sync, so several changes cost one rebuild; one with its
  // own static body is rebuilt at once.
  if (c.owner)
    c.owner->stale = true;
  else if (c.ownBody)
    RebuildOwnBody(c);
}

Body2DRecord* Box2DScene::OwnerOf(const Collider2D& collider) const {
  for (const Transform* t = &collider.transform(); t; t = t->Parent())
    for (const auto& component : t->gameObject().Components())
      if (auto* rb = dynamic_cast<Rigidbody2D*>(component.get()); rb && rb->Record()) return rb->Record();
  return nullptr;
}

void Box2DScene::Attach(Collider2DRecord& c, Body2DRecord* owner) {
  // A new collider has no owner either, so a null owner means already attached only when there is
  // a static body as well.
  if (c.owner == owner && (owner || c.ownBody)) return;
  Detach(c);
  // A collider turned away here is left with no owner, body or fixtures.
  if (!StaysInWorld(*c.collider)) return;
  c.owner = owner;
  if (owner) {
    owner->colliders.push_back(&c);
    owner->stale = true;
  } else {
    RebuildOwnBody(c);
  }
}

void Box2DScene::Detach(Collider2DRecord& c) {
  DestroyFixtures(c);
  if (c.owner) {
    std::erase(c.owner->colliders, &c);
    // The owner's mass and inertia were worked out with these fixtures, so it has to be rebuilt
    // without them.
    c.owner->stale = true;
    c.owner = nullptr;
  }
  if (c.ownBody) {
    _world.DestroyBody(c.ownBody);
    c.ownBody = nullptr;
  }
}

void Box2DScene::DestroyFixtures(Collider2DRecord& c) {
  b2Body* body = c.owner ? c.owner->body : c.ownBody;
  for (b2Fixture* f : c.fixtures) body->DestroyFixture(f);
  c.fixtures.clear();
}

// Pieces are placed in the body's frame: relative to the body's object, or at the collider's own.
void Box2DScene::CreateFixtures(Collider2DRecord& c) {
  const Transform& t = c.collider->transform();
  vec2 offset(0);
  float turn = 0;
  b2Body* body = c.ownBody;
  if (c.owner) {
    const Transform& bt = c.owner->rigidbody->transform();
    float bodyAngle = AngleAboutZ(bt.Rotation());
    // The world offset is turned back into the body's frame: a collider 1 to the right of a body
    // turned by 90 degrees lies at (0, -1) there.
    offset = Rotate(vec2(t.Position() - bt.Position()), -bodyAngle);
    turn = AngleAboutZ(t.Rotation()) - bodyAngle;
    body = c.owner->body;
  }
  // These record what the fixtures were built from; the sync methods compare against them to tell
  // a plain move from a change that needs new fixtures.
  c.builtScale = vec2(t.LossyScale());
  c.layer = c.collider->gameObject().Layer();
  c.version = t.Version();
  b2FixtureDef def;
  def.density = 1;
  def.friction = c.collider->Material().friction;
  def.restitution = c.collider->Material().bounciness;
  def.isSensor = c.collider->IsTrigger();
  def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
  for (const ShapePiece2D& piece : c.collider->BuildPieces(c.builtScale)) {
    b2PolygonShape polygon;
    b2CircleShape circle;
    if (piece.polygon.empty()) {
      circle.m_p = ToB2(offset + Rotate(piece.center, turn));
      circle.m_radius = piece.radius;
      // The shape is a local, which is enough because CreateFixture makes its own copy.
      def.shape = &circle;
    } else {
      std::vector<b2Vec2> corners;
      for (const vec2& p : piece.polygon) corners.push_back(ToB2(offset + Rotate(p, turn)));
      // Box2D takes the convex hull of the corners, so a concave piece would lose its hollows.
      polygon.Set(corners.data(), static_cast<int32>(corners.size()));
      def.shape = &polygon;
    }
    c.fixtures.push_back(body->CreateFixture(&def));
  }
}

void Box2DScene::RebuildOwnBody(Collider2DRecord& c) {
  // Destroying the body also frees its fixtures, so the list is emptied first and keeps no
  // dangling pointers.
  DestroyFixtures(c);
  if (c.ownBody) _world.DestroyBody(c.ownBody);
  c.ownBody = CreateBodyAt(_world, c.collider->transform(), b2_staticBody);
  CreateFixtures(c);
}

void Box2DScene::RebuildBody(Body2DRecord& b) {
  for (Collider2DRecord* c : b.colliders) DestroyFixtures(*c);
  const Transform& t = b.rigidbody->transform();
  b.body->SetTransform(ToB2(vec2(t.Position())), AngleAboutZ(t.Rotation()));
  for (Collider2DRecord* c : b.colliders) CreateFixtures(*c);
  // Comes after the fixtures, since it scales the mass they give the body.
  ApplyBodySettings(b);
  b.version = t.Version();
  b.builtScale = vec2(t.LossyScale());
  b.layer = b.rigidbody->gameObject().Layer();
  b.stale = false;
}

// Box2D spreads mass by density; the body's mass is set by scaling what density 1 gives.
void Box2DScene::ApplyBodySettings(Body2DRecord& b) {
  const Rigidbody2D& rb = *b.rigidbody;
  b2Body& body = *b.body;
  body.SetType(ToB2BodyType(rb.BodyType()));
  body.SetGravityScale(rb.GravityScale());
  body.SetLinearDamping(rb.Drag());
  body.SetAngularDamping(rb.AngularDrag());
  body.SetFixedRotation(rb.FreezeRotation());
  if (rb.BodyType() != RigidbodyType2D::Dynamic) return;
  b2MassData mass;
  body.GetMassData(&mass);
  // Inertia grows in step with mass: fixtures giving mass 4 and inertia 2 on a body of mass 10
  // make the scale 2.5 and the inertia 5. The fallback of 1 avoids a division by zero.
  float scale = mass.mass > 0 ? rb.Mass() / mass.mass : 1;
  mass.mass = rb.Mass();
  mass.I *= scale;
  body.SetMassData(&mass);
  body.SetFixedRotation(rb.FreezeRotation());
}

void Box2DScene::Sync() {
  for (auto& b : _bodies) SyncBody(*b);
  for (auto& c : _colliders)
    if (c->ownBody) SyncOwnBody(*c);
}

void Box2DScene::SyncBody(Body2DRecord& b) {
  const Transform& t = b.rigidbody->transform();
  if (!b.stale && t.Version() != b.version) {
    // Scale and layer are built into the fixtures, so a change in either needs a rebuild; a plain
    // move only places the body anew.
    if (vec2(t.LossyScale()) != b.builtScale || b.rigidbody->gameObject().Layer() != b.layer) {
      b.stale = true;
    } else {
      b.body->SetTransform(ToB2(vec2(t.Position())), AngleAboutZ(t.Rotation()));
      // SetTransform does not wake a sleeping body, which would otherwise hang in its new place.
      b.body->SetAwake(true);
      b.version = t.Version();
    }
  }
  // Fixtures of a collider on a child object hold its place in the body's frame, so a change to
  // that child's transform calls for a rebuild.
  for (Collider2DRecord* c : b.colliders)
    if (&c->collider->transform() != &t && c->collider->transform().Version() != c->version) b.stale = true;
  if (b.stale) RebuildBody(b);
}

void Box2DScene::SyncOwnBody(Collider2DRecord& c) {
  const Transform& t = c.collider->transform();
  if (t.Version() == c.version) return;
  if (vec2(t.LossyScale()) != c.builtScale || c.collider->gameObject().Layer() != c.layer) {
    RebuildOwnBody(c);
    return;
  }
  c.ownBody->SetTransform(ToB2(vec2(t.Position())), AngleAboutZ(t.Rotation()));
  c.version = t.Version();
}

// A move is a velocity for one step (less what gravity and damping will do to it during the
// step); the velocity from before comes back after it.
void Box2DScene::BeginMoves(Body2DRecord& b, float dt) {
  if (!b.movePosition && !b.moveRotation) return;
  b.keptVelocity = b.body->GetLinearVelocity();
  b.keptAngularVelocity = b.body->GetAngularVelocity();
  if (b.movePosition) {
    // Going from 2 to 5 in a step of 0.02 takes a velocity of 150.
    vec2 velocity = (*b.movePosition - ToVec2(b.body->GetPosition())) / dt;
    // Box2D adds gravity and then divides by 1 + dt * damping before it moves a dynamic body, so
    // both are undone in advance. To travel at 10 with damping 2, gravity -10, gravity scale 1 and
    // dt 0.02, the body starts at 10 * 1.04 + 0.2 = 10.6.
    if (b.body->GetType() == b2_dynamicBody)
      velocity = velocity * (1 + dt * b.body->GetLinearDamping()) - Gravity() * b.body->GetGravityScale() * dt;
    b.body->SetLinearVelocity(ToB2(velocity));
  }
  if (b.moveRotation) b.body->SetAngularVelocity((*b.moveRotation - b.body->GetAngle()) / dt);
  b.body->SetAwake(true);
  // A request serves one step; without the reset the body would be driven to the same place on
  // every later one.
  b.movePosition.reset();
  b.moveRotation.reset();
  b.moving = true;
}

void Box2DScene::Step(float dt) {
  Sync();
  for (auto& b : _bodies) {
    BeginMoves(*b, dt);
    // Read after BeginMoves, so a moved body reports the speed of its move, and before the step,
    // where impacts change it.
    b->preStepVelocity = ToVec2(b->body->GetLinearVelocity());
  }
  _world.Step(dt, _settings.velocityIterations, _settings.positionIterations);
  for (auto& b : _bodies) {
    // Sleeping bodies have not moved, so their transforms are left alone, but a requested move is
    // written back even if the body fell asleep during the step.
    if (b->body->IsAwake() || b->moving) WriteBack(*b);
    if (std::exchange(b->moving, false)) {
      b->body->SetLinearVelocity(b->keptVelocity);
      b->body->SetAngularVelocity(b->keptAngularVelocity);
    }
  }
  // Contacts come last, so hooks find the transforms written and the kept velocities restored.
  CollectContacts();
  DeliverContacts();
}

// Keeps the object's depth; its rotation becomes a turn about z.
void Box2DScene::WriteBack(Body2DRecord& b) {
  if (b.body->GetType() == b2_staticBody) return;
  Transform& t = b.rigidbody->transform();
  b2Vec2 p = b.body->GetPosition();
  t.SetPosition({p.x, p.y, t.Position().z});
  t.SetRotation(glm::angleAxis(b.body->GetAngle(), vec3(0, 0, 1)));
  b.version = t.Version();
  // A collider's transform may change version along with the body's; without this the next
  // SyncBody would take that for an outside move and rebuild the fixtures.
  for (Collider2DRecord* c : b.colliders) c->version = c->collider->transform().Version();
}

vec2 Box2DScene::Gravity() const { return ToVec2(_world.GetGravity()); }
void Box2DScene::SetGravity(const vec2& gravity) { _world.SetGravity(ToB2(gravity)); }

void Box2DScene::SetLayersCollide(int a, int b, bool collide) {
  // Both halves are written so the answer does not depend on the order of the layers: for 1 and 3,
  // bit 3 of row 1 and bit 1 of row 3. A layer must be from 0 to 31 to fit the shift.
  for (auto [row, column] : {std::pair{a, b}, std::pair{b, a}})
    _layerMatrix[row] = collide ? (_layerMatrix[row] | (1u << column)) : (_layerMatrix[row] & ~(1u << column));
  // Contacts that already exist keep their earlier answer until Refilter makes Box2D ask
  // ShouldCollide again.
  for (auto& c : _colliders)
    for (b2Fixture* f : c->fixtures) f->Refilter();
}

}  // namespace vindra
