// 2D contact pairs compared step to step and delivered after the step; ray casts, point tests and
// the layer filter.
#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Box2DScene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ComponentHooks.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody2D.h"

namespace vindra {

namespace {

// Finds which collider pairs began or stopped touching in a step, tells the components on both
// sides, and answers ray and point queries. CollectContacts compares the world's touching contacts
// with _pairs and queues the differences, and DeliverContacts sends them once the list is
// complete. Relative velocities come from preStepVelocity, because the solver has already changed
// the bodies' own by then. The queries call Sync first, so they see objects moved since the last
// step.
vec2 VelocityOf(const Collider2DRecord& c) { return c.owner ? c.owner->preStepVelocity : vec2(0); }

}  // namespace

bool Box2DScene::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  // These are the layers stored when the fixtures were built, so a changed layer counts only once
  // they are rebuilt.
  return LayersCollide(RecordOf(a)->layer, RecordOf(b)->layer);
}

void Box2DScene::CollectContacts() {
  ++_step;
  _events.clear();
  for (b2Contact* contact = _world.GetContactList(); contact; contact = contact->GetNext()) {
    // Box2D keeps a contact as soon as bounding boxes overlap, so the shapes themselves may still
    // be apart.
    if (!contact->IsTouching()) continue;
    Collider2DRecord* ra = RecordOf(contact->GetFixtureA());
    Collider2DRecord* rb = RecordOf(contact->GetFixtureB());
    // Putting the lower instance id first gives one key whichever way round Box2D reports the
    // fixtures, and lets all fixtures of two colliders share one pair.
    const bool flipped = rb->collider->InstanceId() < ra->collider->InstanceId();
    if (flipped) std::swap(ra, rb);
    auto [it, added] = _pairs.try_emplace({ra->collider->InstanceId(), rb->collider->InstanceId()});
    Pair& pair = it->second;
    pair.seenStep = _step;
    // The pair was known before this step or was met through another fixture in it, so there is no
    // new enter event; the points come from the first touching contact.
    if (!added) continue;
    pair = {ra->collider, rb->collider, ra, rb, _step, contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor()};
    Event event{true, pair.trigger, pair.a, pair.b, VelocityOf(*rb) - VelocityOf(*ra), {}};
    if (!pair.trigger) {
      b2WorldManifold manifold;
      contact->GetWorldManifold(&manifold);
      // The stored normal points from b towards a: Box2D's is reversed when a is its fixture A,
      // and kept when the two were swapped.
      vec2 normal = ToVec2(manifold.normal) * (flipped ? 1.0f : -1.0f);  // Box2D's runs from A to B
      for (int i = 0; i < contact->GetManifold()->pointCount; ++i)
        event.points.push_back({ToVec2(manifold.points[i]), normal});
    }
    _events.push_back(std::move(event));
  }
  for (auto it = _pairs.begin(); it != _pairs.end();) {
    // A pair not seen this step has parted. As pairs are keyed by collider, rebuilding fixtures
    // between steps does not by itself end one.
    if (it->second.seenStep == _step) {
      ++it;
      continue;
    }
    _events.push_back({false, it->second.trigger, it->second.a, it->second.b, vec2(0), {}});
    it = _pairs.erase(it);
  }
}

void Box2DScene::Forget(const Collider2DRecord& collider) {
  // Pairs hold raw record pointers, so they must go before the record does; dropping them here
  // queues no exit event.
  std::erase_if(_pairs, [&](const auto& entry) {
    return entry.second.recordA == &collider || entry.second.recordB == &collider;
  });
}

void Box2DScene::DeliverContacts() {
  for (size_t i = 0; i < _events.size(); ++i) {
    Send(_events[i], true);
    Send(_events[i], false);
  }
}

void Box2DScene::Send(const Event& event, bool toA) {
  Collider2D* self = (toA ? event.a : event.b).Get();
  Collider2D* other = (toA ? event.b : event.a).Get();
  // Looked up for each send, since an earlier hook may have destroyed one of the two.
  if (!self || !other) return;
  GameObject* targets[2] = {&self->gameObject(), nullptr};
  // A collider on a child of the body tells its own object first, then the body's; when they are
  // the same object it is told once.
  if (Rigidbody2D* body = self->AttachedRigidbody(); body && &body->gameObject() != targets[0])
    targets[1] = &body->gameObject();
  if (event.trigger) {
    auto hook = event.enter ? &Component::OnTriggerEnter2D : &Component::OnTriggerExit2D;
    for (GameObject* target : targets)
      if (target) CallAll(*target, hook, *other);
    return;
  }
  // Velocity is stored as b minus a and normals point to a, so both are negated for b. With a at
  // rest and b moving at (0, -3), a reads (0, -3) and b reads (0, 3).
  const float sign = toA ? 1.0f : -1.0f;
  // One shared object is refilled for each send, so its contents hold only while these hooks run.
  _scratch.collider = other;
  _scratch.otherCollider = self;
  _scratch.rigidbody = other->AttachedRigidbody();
  _scratch.gameObject = &other->gameObject();
  _scratch.transform = &other->transform();
  _scratch.relativeVelocity = event.relativeVelocity * sign;
  _scratch.contacts.clear();
  for (const ContactPoint2D& p : event.points) _scratch.contacts.push_back({p.point, p.normal * sign, self, other});
  auto hook = event.enter ? &Component::OnCollisionEnter2D : &Component::OnCollisionExit2D;
  for (GameObject* target : targets)
    if (target) CallAll(*target, hook, std::as_const(_scratch));
}

RaycastHit2D Box2DScene::Raycast(const vec2& origin, const vec2& direction, float distance, uint32_t mask) {
  Sync();
  float length = std::min(distance, Physics::kLongestRay);
  float directionLength = glm::length(direction);
  // Without a length or a direction this becomes a point test; the negated comparison sends a NaN
  // length here too.
  if (!(length > 0) || directionLength < 1e-12f) {
    RaycastHit2D hit;
    hit.point = origin;
    hit.collider = OverlapPoint(origin, mask);
    hit.rigidbody = hit.collider ? hit.collider->AttachedRigidbody() : nullptr;
    return hit;
  }
  struct Nearest : b2RayCastCallback {
    const Box2DScene* scene;
    uint32_t mask;
    RaycastHit2D hit;
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
      Collider2DRecord* c = scene->RecordOf(fixture);
      // Returning -1 makes Box2D pass over this fixture and carry on with the ray unshortened.
      if (!((mask >> c->layer) & 1u)) return -1;
      hit.collider = c->collider;
      hit.point = ToVec2(point);
      hit.normal = ToVec2(normal);
      hit.fraction = fraction;
      // This cuts the ray at the hit, so later reports can only be nearer: fixtures reported at
      // 0.8 and then 0.3 leave 0.3 stored.
      return fraction;
    }
  } nearest;
  nearest.scene = this;
  nearest.mask = mask;
  vec2 end = origin + direction / directionLength * length;
  _world.RayCast(&nearest, {origin.x, origin.y}, {end.x, end.y});
  RaycastHit2D& hit = nearest.hit;
  hit.distance = hit.fraction * length;
  hit.rigidbody = hit.collider ? hit.collider->AttachedRigidbody() : nullptr;
  return hit;
}

Collider2D* Box2DScene::OverlapPoint(const vec2& point, uint32_t mask) {
  Sync();
  struct Containing : b2QueryCallback {
    const Box2DScene* scene;
    uint32_t mask;
    b2Vec2 point;
    Collider2D* first = nullptr;
    bool ReportFixture(b2Fixture* fixture) override {
      Collider2DRecord* c = scene->RecordOf(fixture);
      // The query matches only bounding boxes, hence the exact test. Among overlapping colliders
      // the lowest instance id wins, so the answer does not depend on the order of reports.
      if ((mask >> c->layer) & 1u && fixture->TestPoint(point) &&
          (!first || c->collider->InstanceId() < first->InstanceId()))
        first = c->collider;
      return true;
    }
  } containing;
  containing.scene = this;
  containing.mask = mask;
  containing.point = {point.x, point.y};
  b2AABB box;
  box.lowerBound = {point.x - 1e-4f, point.y - 1e-4f};
  box.upperBound = {point.x + 1e-4f, point.y + 1e-4f};
  _world.QueryAABB(&containing, box);
  return containing.first;
}

}  // namespace vindra
