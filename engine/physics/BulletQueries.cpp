// Ray casts and box overlaps against the Bullet world, filtered by layer mask and triggers.
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/BulletScene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace vindra {

namespace {

// Answers ray and box queries for the scene. Both queries call Sync first, then let Bullet walk
// its world with a collector that holds a QueryFilter. Admits rejects whole objects early, and
// Resolve turns each reported hit into the collider record it belongs to, or null if the mask
// excludes it. The collected hits are then sorted and stripped of duplicates, so the result does
// not depend on the order in which Bullet visits objects.
struct QueryFilter {
  uint32_t mask;
  bool withTriggers;

  // Own objects are judged whole; a body's parts are judged one by one when hit.
  bool Admits(const btBroadphaseProxy* proxy) const {
    auto* tag = static_cast<const ObjectTag*>(static_cast<btCollisionObject*>(proxy->m_clientObject)->getUserPointer());
    if (!tag) return false;
    if (!tag->collider) return true;
    return (withTriggers || !tag->trigger) && ((mask >> tag->layer) & 1u);
  }
  ColliderRecord* Resolve(const btCollisionObject* object, int childIndex) const {
    auto* tag = static_cast<const ObjectTag*>(object->getUserPointer());
    if (tag->collider) return tag->collider;
    // Only the layer is checked here: triggers are never parts of a body, they have objects of
    // their own.
    ColliderRecord* part = tag->body->PartAt(childIndex);
    return part && ((mask >> part->collider->gameObject().Layer()) & 1u) ? part : nullptr;
  }
};

// The normal is in world space; triangle is -1 unless the hit shape is concave.
struct RayHitRecord {
  ColliderRecord* collider;
  float fraction;
  btVector3 normal;
  int triangle;
};

struct RayCollector : btCollisionWorld::RayResultCallback {
  QueryFilter filter;
  bool nearestOnly;
  std::vector<RayHitRecord> hits;

  RayCollector(QueryFilter f, bool nearest) : filter(f), nearestOnly(nearest) {
    // Triangles struck from behind are ignored, so a ray starting inside a concave mesh passes out
    // through it.
    m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Admits(proxy); }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    const btCollisionWorld::LocalShapeInfo* info = result.m_localShapeInfo;
    // For a compound, Bullet puts the child index in m_triangleIndex. Without shape info -1 is
    // passed, which PartAt accepts for a body with a single uncompounded part.
    ColliderRecord* c = filter.Resolve(result.m_collisionObject, info ? info->m_triangleIndex : -1);
    // Returning the unchanged fraction keeps the ray at its length, so a part outside the mask
    // does not hide what lies behind it.
    if (!c) return m_closestHitFraction;
    btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                          : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    // Only a concave shape gives a real triangle here; for a body's part the same field is the
    // child index.
    int triangle = c->shape->concave && info ? info->m_triangleIndex : -1;
    hits.push_back({c, static_cast<float>(result.m_hitFraction), normal.normalized(), triangle});
    m_collisionObject = result.m_collisionObject;
    // Shortening the ray lets Bullet skip anything farther. When all hits are wanted the fraction
    // stays at 1.
    if (nearestOnly) m_closestHitFraction = result.m_hitFraction;
    return m_closestHitFraction;
  }
};

struct OverlapCollector : btCollisionWorld::ContactResultCallback {
  QueryFilter filter;
  const btCollisionObject* query;
  std::vector<Collider*> found;

  OverlapCollector(QueryFilter f, const btCollisionObject* q) : filter(f), query(q) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Admits(proxy); }
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                           const btCollisionObjectWrapper* wrap1, int, int index1) override {
    // Bullet also reports points that are close but apart; a positive distance means no overlap.
    if (point.getDistance() > 0) return 0;
    // Bullet may pass the pair in either order, so the query object's side has to be found.
    const bool queryFirst = wrap0->getCollisionObject() == query;
    ColliderRecord* c = filter.Resolve(queryFirst ? wrap1->getCollisionObject() : wrap0->getCollisionObject(),
                                       queryFirst ? index1 : index0);
    if (c) found.push_back(c->collider);
    return 0;
  }
};

}  // namespace

std::vector<RaycastHit> BulletScene::RaycastAll(const Ray& ray, float maxDistance, uint32_t mask, bool withTriggers,
                                                bool nearestOnly) {
  std::vector<RaycastHit> out;
  float length = std::min(maxDistance, Physics::kLongestRay);
  float directionLength = glm::length(ray.direction);
  // Written as a negation so that a NaN length is rejected as well as zero and negative ones.
  if (!(length > 0) || directionLength < 1e-12f) return out;
  Sync();
  vec3 direction = ray.direction / directionLength;
  btVector3 from = ToBt(ray.origin), to = ToBt(ray.origin + direction * length);
  RayCollector collector({mask, withTriggers}, nearestOnly);
  _world.rayTest(from, to, collector);
  // Hits at equal fractions are ordered by instance id, which keeps ties repeatable.
  std::stable_sort(collector.hits.begin(), collector.hits.end(), [](const RayHitRecord& a, const RayHitRecord& b) {
    return a.fraction != b.fraction ? a.fraction < b.fraction : a.collider->collider->InstanceId() < b.collider->collider->InstanceId();
  });
  for (const RayHitRecord& hit : collector.hits) {
    Collider* collider = hit.collider->collider;
    // A concave mesh can be hit in several triangles. The hits are sorted, so the one kept is the
    // nearest.
    if (std::any_of(out.begin(), out.end(), [&](const RaycastHit& h) { return h.collider == collider; })) continue;
    RaycastHit& h = out.emplace_back();
    // The fraction runs along the clamped ray: 0.2 of length 50 is distance 10.
    h.distance = hit.fraction * length;
    h.point = ray.origin + direction * h.distance;
    h.normal = ToVec(hit.normal);
    h.collider = collider;
    h.rigidbody = hit.collider->body ? hit.collider->body->rigidbody : nullptr;
    if (auto* mesh = dynamic_cast<const MeshCollider*>(collider)) {
      vec3 local = collider->transform().InverseTransformPoint(h.point);
      // A mesh used as a convex hull reports no triangle, so the one nearest to the hit point is
      // looked up.
      h.triangleIndex = hit.triangle >= 0 ? hit.triangle : mesh->NearestTriangle(local);
      h.textureCoord = mesh->TextureCoordAt(h.triangleIndex, local);
    }
    if (nearestOnly) break;
  }
  return out;
}

std::vector<Collider*> BulletScene::OverlapBox(const vec3& center, const vec3& halfExtents, const quat& rotation,
                                               uint32_t mask, bool withTriggers) {
  Sync();
  // Negative extents are mirrored and flat ones thickened to 1e-4, so the box is never degenerate.
  btBoxShape box(ToBt(glm::max(glm::abs(halfExtents), vec3(1e-4f))));
  box.setMargin(0);
  btCollisionObject query;
  query.setCollisionShape(&box);
  query.setWorldTransform(ToBt(center, glm::normalize(rotation)));
  OverlapCollector collector({mask, withTriggers}, &query);
  _world.contactTest(&query, collector);
  std::vector<Collider*>& found = collector.found;
  // A collider adds one entry per contact point; sorting by id brings its entries together for
  // unique.
  std::sort(found.begin(), found.end(), [](const Collider* a, const Collider* b) { return a->InstanceId() < b->InstanceId(); });
  found.erase(std::unique(found.begin(), found.end()), found.end());
  // found is a reference to the collector's member, so without the move the vector would be
  // copied.
  return std::move(found);
}

}  // namespace vindra
