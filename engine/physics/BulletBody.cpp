// Building a body from its colliders: which are parts of its shape, the compound, the centre of
// mass, the inertia and the Bullet settings taken from the Rigidbody.
#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/BulletScene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"

namespace vindra {

namespace {

// Builds one Bullet body from the colliders attached to a Rigidbody. RebuildBody takes the body
// out of the world, sorts its colliders into solid parts and trigger followers, settles the centre
// of mass, composes the shape and puts the body back. Going back in runs ApplyBodySettings, which
// needs the new shape and parts for the inertia. The order counts: part poses are measured from
// the centre of mass, and followers are placed from the finished body pose.
constexpr float kMinMass = 1e-7f;

// A rotation and its negated quaternion are the same turn, so only the size of w counts. The
// offset limit is squared: 1e-12 means a distance of 1e-6.
bool IsIdentity(const btTransform& t) {
  return t.getOrigin().length2() < 1e-12f && std::fabs(t.getRotation().getW()) > 1.0f - 1e-7f;
}

// Bullet scales velocity by (1 - d)^dt per step; this d gives 1 / (1 + drag · dt).
float StepDamping(float drag, float dt) {
  if (drag <= 0 || dt <= 0) return 0;
  // With drag 1 and dt 0.02, d is 1 - 1.02^-50, about 0.628; Bullet's (1 - d)^0.02 then gives 1 /
  // 1.02.
  return std::clamp(1.0f - std::pow(1.0f + drag * dt, -1.0f / dt), 0.0f, 1.0f);
}

btVector3 AxisFactors(RigidbodyConstraints set, RigidbodyConstraints x, RigidbodyConstraints y,
                      RigidbodyConstraints z) {
  return {HasConstraint(set, x) ? 0.0f : 1.0f, HasConstraint(set, y) ? 0.0f : 1.0f, HasConstraint(set, z) ? 0.0f : 1.0f};
}

}  // namespace

void BulletScene::ClassifyParts(BodyRecord& b) {
  b.parts.clear();
  b.followers.clear();
  for (ColliderRecord* c : b.colliders) {
    auto* mesh = dynamic_cast<MeshCollider*>(c->collider);
    // The exchange comes last in the condition, so the flag is set only when the message is really
    // logged, and then once per collider record.
    if (mesh && !mesh->Convex() && !b.kinematic && !std::exchange(c->hullWarned, true))
      Debug::LogError("MeshCollider on '" + mesh->gameObject().name +
                      "' is not convex; a dynamic body uses its convex hull instead");
    // Concave shapes are refused for kinematic bodies too, though only dynamic ones log the error.
    EnsureShape(*c, false);
    (c->collider->IsTrigger() ? b.followers : b.parts).push_back(c);
  }
}

btCollisionShape* BulletScene::ComposeShape(BodyRecord& b) {
  if (b.parts.empty()) {
    b.compound.reset();
    return &b.empty;
  }
  // A lone part at the body's origin needs no compound. PartAt relies on the null compound to know
  // this case.
  if (b.parts.size() == 1 && IsIdentity(b.parts[0]->inBody)) {
    b.compound.reset();
    return b.parts[0]->shape->shape.get();
  }
  auto compound = std::make_unique<btCompoundShape>(b.parts.size() > 8);
  // Children are added in the order of parts, so a child index reported by Bullet is also an index
  // into parts.
  for (ColliderRecord* c : b.parts) compound->addChildShape(c->inBody, c->shape->shape.get());
  b.compound = std::move(compound);
  return b.compound.get();
}

// Parts share the mass by volume; each adds its own inertia, turned into the body's axes, and
// the parallel-axis term of its offset.
btVector3 BulletScene::ComputeInertia(const BodyRecord& b, btCollisionShape* shape) const {
  // Bullet takes zero inertia as no response to torque, so a body without parts is not spun.
  btVector3 inertia(0, 0, 0);
  const float mass = std::max(kMinMass, b.rigidbody->Mass());
  if (b.parts.empty()) return inertia;
  if (!b.compound) {
    shape->calculateLocalInertia(mass, inertia);
    return inertia;
  }
  float volume = 0;
  for (const ColliderRecord* c : b.parts) volume += c->shape->volume;
  for (const ColliderRecord* c : b.parts) {
    // Volumes 1 and 3 with mass 8 get 2 and 6. If no part has volume, the mass is split evenly.
    float m = volume > 0 ? mass * c->shape->volume / volume : mass / static_cast<float>(b.parts.size());
    btVector3 own;
    c->shape->shape->calculateLocalInertia(m, own);
    const btMatrix3x3& r = c->inBody.getBasis();
    const btVector3& d = c->inBody.getOrigin();
    for (int k = 0; k < 3; ++k) {
      // Diagonal of R · I · Rᵀ; Bullet keeps only a diagonal local inertia, so the other terms are
      // dropped.
      btScalar turned = r[k][0] * r[k][0] * own[0] + r[k][1] * r[k][1] * own[1] + r[k][2] * r[k][2] * own[2];
      // The bracket is the squared distance from axis k: mass 2 at (3, 0, 0) adds 0 about x and 18
      // about y and z.
      inertia[k] += turned + m * (d.length2() - d[k] * d[k]);
    }
  }
  return inertia;
}

void BulletScene::RebuildBody(BodyRecord& b) {
  RemoveBodyFromWorld(b);
  // Must precede ClassifyParts, which clears this list and may replace the shapes these objects
  // point to.
  for (ColliderRecord* c : b.followers) DropOwnObject(*c);
  b.kinematic = b.rigidbody->IsKinematic();
  ClassifyParts(b);
  const Transform& t = b.rigidbody->transform();
  if (b.rigidbody->_customCenterOfMass) {
    b.com = b.rigidbody->_centerOfMass;
  } else {
    b.com = vec3(0);  // so that the parts' poses below are taken from the object's origin
    vec3 weighted(0);
    float volume = 0;
    for (ColliderRecord* c : b.parts) {
      weighted += ToVec(ShapePoseInBody(b, *c).getOrigin()) * c->shape->volume;
      volume += c->shape->volume;
    }
    // Volumes 1 at x = 0 and 3 at x = 4 put the centre at x = 3.
    b.com = volume > 0 ? weighted / volume : vec3(0);
  }
  for (ColliderRecord* c : b.colliders) c->inBody = ShapePoseInBody(b, *c);
  b.body->setCollisionShape(ComposeShape(b));
  btTransform pose = ObjectPose(b);
  b.body->setWorldTransform(pose);
  b.body->setInterpolationWorldTransform(pose);
  // Every stored pose is set alike, so nothing blends from where the body was before.
  b.previous = b.current = pose;
  AddBodyToWorld(b);
  b.body->activate(true);
  for (ColliderRecord* c : b.followers) MakeOwnObject(*c);
  b.version = t.Version();
  b.builtScale = t.LossyScale();
  b.tag.layer = b.rigidbody->gameObject().Layer();
  b.childColliders = false;
  for (ColliderRecord* c : b.colliders) {
    c->version = c->transform->Version();
    b.childColliders |= c->transform != b.transform;
  }
  b.stale = false;
  _changed = true;
}

void BulletScene::ApplyBodySettings(BodyRecord& b) {
  const Rigidbody& rb = *b.rigidbody;
  btRigidBody& body = *b.body;
  if (b.kinematic)
    body.setMassProps(0, btVector3(0, 0, 0));
  else
    body.setMassProps(std::max(kMinMass, rb.Mass()), ComputeInertia(b, body.getCollisionShape()));
  // Kinematic bodies are not static: they stay among the moving bodies and are paired by our filter.
  int flags = body.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
  // The flags are read after setMassProps because a mass of zero makes Bullet mark the body
  // static.
  body.setCollisionFlags(flags | (b.kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0));
  body.updateInertiaTensor();
  const RigidbodyConstraints set = rb.Constraints();
  using RC = RigidbodyConstraints;
  body.setLinearFactor(AxisFactors(set, RC::FreezePositionX, RC::FreezePositionY, RC::FreezePositionZ));
  body.setAngularFactor(AxisFactors(set, RC::FreezeRotationX, RC::FreezeRotationY, RC::FreezeRotationZ));
  body.setDamping(StepDamping(rb.Drag(), _dampingDt), StepDamping(rb.AngularDrag(), _dampingDt));
  const vec2 sleep = rb.SleepVelocities();
  // A negative value on the Rigidbody selects the scene's default.
  body.setSleepingThresholds(sleep.x < 0 ? _settings.sleepLinearVelocity : sleep.x,
                             sleep.y < 0 ? _settings.sleepAngularVelocity : sleep.y);
  // A Bullet body has a single material, so the first part's stands for all of them.
  ApplyMaterial(body, b.parts.empty() ? PhysicMaterial{} : b.parts[0]->collider->Material());
  if (rb.UseGravity()) {
    body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(_world.getGravity());
  } else {
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    // On its first entry the body did not carry the flag yet, so the world may already have given
    // it gravity.
    body.setGravity(btVector3(0, 0, 0));
  }
}

}  // namespace vindra
