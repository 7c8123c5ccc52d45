// Contact pairs from Bullet's manifolds, compared step to step, and their delivery.
#include "engine/physics/ContactTracker.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/BulletScene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ComponentHooks.h"
#include "engine/physics/Rigidbody.h"

namespace vindra {

namespace {

// Turns Bullet's manifolds into events by comparing the pairs touching in this step with the
// stored ones. Collect stamps every pair it finds with the step number, lists the events and only
// then drops the ended pairs, because an exit event still needs its pair. Deliver then sends each
// listed event once from either side, with contact points read from the shared _points, so it has
// to run before the next Collect clears both lists. Pairs hold raw record pointers, so a record
// must go through Forget before it is freed.
const ObjectTag* TagOf(const btCollisionObject* object) {
  return static_cast<const ObjectTag*>(object->getUserPointer());
}

// A tag without a collider must carry a body; the contact's child index then picks the part.
// Collect skips a null result.
ColliderRecord* ColliderOf(const ObjectTag& tag, int childIndex) {
  return tag.collider ? tag.collider : tag.body->PartAt(childIndex);
}

vec3 VelocityOf(const ColliderRecord& c) { return c.body ? c.body->preStepVelocity : vec3(0); }

}  // namespace

void ContactTracker::Collect(btDispatcher& dispatcher) {
  // Raised before use, so the first step is 1 and a new pair's seenStep of 0 cannot match it;
  // Touch therefore resets every new pair.
  ++_step;
  const int count = dispatcher.getNumManifolds();
  for (int i = 0; i < count; ++i) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
    const btCollisionObject* object0 = manifold.getBody0();
    const btCollisionObject* object1 = manifold.getBody1();
    const ObjectTag* tag0 = TagOf(object0);
    const ObjectTag* tag1 = TagOf(object1);
    // Pairs asleep on both sides keep their state untouched (no stay events, no exit).
    if (!tag0 || !tag1 || (!object0->isActive() && !object1->isActive())) continue;
    // A manifold alone proves no contact, since Bullet also keeps points whose surfaces are still
    // apart: a distance of 0.008 counts as touching, 0.015 does not.
    int touching = -1;
    for (int p = 0; p < manifold.getNumContacts() && touching < 0; ++p)
      if (manifold.getContactPoint(p).getDistance() <= kContactOffset) touching = p;
    if (touching < 0) continue;
    const btManifoldPoint& first = manifold.getContactPoint(touching);
    ColliderRecord* c0 = ColliderOf(*tag0, first.m_index0);
    ColliderRecord* c1 = ColliderOf(*tag1, first.m_index1);
    if (!c0 || !c1) continue;
    const bool trigger = tag0->trigger || tag1->trigger;
    // Ordering by instance id gives one key whichever body Bullet lists first: ids 7 and 3 are
    // flipped and stored as {3, 7}, just like 3 and 7.
    const bool flipped = c1->collider->InstanceId() < c0->collider->InstanceId();
    Pair& pair = flipped ? Touch(c1, c0, trigger) : Touch(c0, c1, trigger);
    if (!trigger) AddManifold(pair, manifold, flipped);
  }
  ListEvents();
  RemoveEndedPairs();
}

// The returned reference holds only until the next Touch, whose push_back may move the pairs.
ContactTracker::Pair& ContactTracker::Touch(ColliderRecord* a, ColliderRecord* b, bool trigger) {
  PairKey key{a->collider->InstanceId(), b->collider->InstanceId()};
  // The index stored is the slot the push_back below fills, so nothing may be added to _pairs in
  // between.
  auto [it, added] = _index.try_emplace(key, _pairs.size());
  if (added) _pairs.push_back(Pair{.key = key, .a = a, .b = b, .points = {}});
  Pair& pair = _pairs[it->second];
  // Several manifolds can belong to one pair in a step; only the first clears the old data, the
  // later ones add to it.
  if (pair.seenStep != _step) {
    pair.seenStep = _step;
    pair.impulse = vec3(0);
    pair.points.clear();
  }
  pair.trigger = trigger;
  return pair;
}

// Bullet's normal points from body 1 to body 0; ours point towards pair.a.
void ContactTracker::AddManifold(Pair& pair, const btPersistentManifold& manifold, bool flipped) {
  // Unflipped, pair.a is body 0 and the normal already points to it; flipped, a is body 1 and (0,
  // 1, 0) becomes (0, -1, 0).
  const float towardsA = flipped ? -1.0f : 1.0f;
  for (int p = 0; p < manifold.getNumContacts(); ++p) {
    const btManifoldPoint& point = manifold.getContactPoint(p);
    if (point.getDistance() > kContactOffset) continue;
    vec3 normal = ToVec(point.m_normalWorldOnB) * towardsA;
    pair.points.push_back({(ToVec(point.getPositionWorldOnA()) + ToVec(point.getPositionWorldOnB())) * 0.5f, normal,
                           static_cast<float>(point.getDistance())});
    // Sums the impulses along the normals only; friction is not included.
    pair.impulse += normal * static_cast<float>(point.getAppliedImpulse());
  }
}

// A pair with an object the scene does not find counts as awake, so it ends instead of being kept.
bool ContactTracker::BothAsleep(const Pair& pair) const {
  const btCollisionObject* a = _scene.ObjectOf(*pair.a);
  const btCollisionObject* b = _scene.ObjectOf(*pair.b);
  return a && b && !a->isActive() && !b->isActive();
}

void ContactTracker::ListEvents() {
  _events.clear();
  _points.clear();
  // Removal keeps the order of the remaining pairs, so events come out in the order the pairs
  // first touched.
  for (Pair& pair : _pairs) {
    Kind kind;
    // An unseen pair asleep on both sides gets no event but stays stored with fresh cleared, so
    // contact after waking continues as Stay, not a second Enter.
    if (pair.seenStep == _step)
      kind = std::exchange(pair.fresh, false) ? Kind::Enter : Kind::Stay;
    else if (!BothAsleep(pair))
      kind = Kind::Exit;
    else
      continue;
    // firstPoint is the size before this event's points are appended: after an event with 4 points
    // the next one starts at 4.
    Event event{kind, pair.trigger, pair.a->collider, pair.b->collider, vec3(0), vec3(0),
                static_cast<uint32_t>(_points.size()), 0};
    if (kind != Kind::Exit) {
      event.relativeVelocity = VelocityOf(*pair.b) - VelocityOf(*pair.a);
      event.impulse = pair.impulse;
      event.pointCount = static_cast<uint32_t>(pair.points.size());
      // Copied because the pairs may be moved or erased before Deliver reads the points.
      _points.insert(_points.end(), pair.points.begin(), pair.points.end());
    }
    _events.push_back(std::move(event));
  }
}

void ContactTracker::RemoveEndedPairs() {
  size_t kept = 0;
  _triggerPairs = 0;
  for (size_t i = 0; i < _pairs.size(); ++i) {
    Pair& pair = _pairs[i];
    // Must stay the same test as for Exit in ListEvents, or pairs would vanish without an event or
    // exit repeatedly.
    if (pair.seenStep != _step && !BothAsleep(pair)) {
      _index.erase(pair.key);
      continue;
    }
    _triggerPairs += pair.trigger;
    // Closes gaps in place: if the second of three pairs ended, the third moves from slot 2 to 1
    // and its index entry follows. The check avoids moving a pair onto itself.
    if (kept != i) {
      _pairs[kept] = std::move(pair);
      _index[_pairs[kept].key] = kept;
    }
    ++kept;
  }
  _pairs.resize(kept);
}

void ContactTracker::Forget(const ColliderRecord& collider) {
  std::erase_if(_pairs, [&](const Pair& p) { return p.a == &collider || p.b == &collider; });
  // Erasing shifts the later pairs, so every stored slot is rebuilt.
  _index.clear();
  for (size_t i = 0; i < _pairs.size(); ++i) _index.emplace(_pairs[i].key, i);
}

void ContactTracker::Deliver() {
  for (size_t i = 0; i < _events.size(); ++i) {
    Send(_events[i], true);
    Send(_events[i], false);
  }
}

// To the collider's object, and to its body's object when that is another one.
void ContactTracker::Send(const Event& event, bool toA) {
  Collider* self = (toA ? event.a : event.b).Get();
  Collider* other = (toA ? event.b : event.a).Get();
  if (!self || !other) return;
  GameObject* targets[2] = {&self->gameObject(), nullptr};
  if (Rigidbody* body = self->AttachedRigidbody(); body && &body->gameObject() != targets[0])
    targets[1] = &body->gameObject();
  if (event.trigger) {
    auto hook = event.kind == Kind::Enter  ? &Component::OnTriggerEnter
                : event.kind == Kind::Stay ? &Component::OnTriggerStay
                                           : &Component::OnTriggerExit;
    for (GameObject* target : targets)
      if (target) CallAll(*target, hook, *other);
    return;
  }
  // One _scratch serves all collision events, so its contents last only until the next one is
  // filled.
  FillCollision(event, toA, *self, *other);
  auto hook = event.kind == Kind::Enter  ? &Component::OnCollisionEnter
              : event.kind == Kind::Stay ? &Component::OnCollisionStay
                                         : &Component::OnCollisionExit;
  for (GameObject* target : targets)
    if (target) CallAll(*target, hook, std::as_const(_scratch));
}

void ContactTracker::FillCollision(const Event& event, bool toA, Collider& self, Collider& other) {
  // Events are stored as seen from a. With a at rest and b moving at (0, -3, 0), a gets that
  // relative velocity and b gets (0, 3, 0).
  const float sign = toA ? 1.0f : -1.0f;
  _scratch.collider = &other;
  _scratch.rigidbody = other.AttachedRigidbody();
  _scratch.gameObject = &other.gameObject();
  _scratch.transform = &other.transform();
  _scratch.relativeVelocity = event.relativeVelocity * sign;
  _scratch.impulse = event.impulse * sign;
  _scratch.contacts.clear();
  for (uint32_t i = 0; i < event.pointCount; ++i) {
    const Point& p = _points[event.firstPoint + i];
    _scratch.contacts.push_back({p.point, p.normal * sign, p.separation, &self, &other});
  }
}

}  // namespace vindra
