// Turns Bullet's contact manifolds into enter, stay and exit events of collider pairs after each
// step, and delivers them to every component of both objects (private to engine/physics).
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/physics/Collision.h"

class btDispatcher;
class btPersistentManifold;

namespace vindra {

class BulletScene;
class Collider;
struct ColliderRecord;

class ContactTracker {
 public:
  // Points this far apart or closer count as touching (metres).
  static constexpr float kContactOffset = 0.01f;

  explicit ContactTracker(const BulletScene& scene) : _scene(scene) {}

  void Collect(btDispatcher& dispatcher);
  void Deliver();
  // The collider left the world: its pairs end without exit events.
  void Forget(const ColliderRecord& collider);
  bool HasTriggerPairs() const { return _triggerPairs > 0; }

 private:
  enum class Kind : uint8_t { Enter, Stay, Exit };
  struct PairKey {
    uint64_t a, b;
    bool operator==(const PairKey&) const = default;
  };
  struct PairKeyHash {
    size_t operator()(const PairKey& k) const { return std::hash<uint64_t>()(k.a * 0x9E3779B97F4A7C15ull ^ k.b); }
  };
  struct Point {
    vec3 point, normal;  // normal points towards a
    float separation;
  };
  struct Pair {
    PairKey key;
    ColliderRecord* a;  // the lower instance id
    ColliderRecord* b;
    uint64_t seenStep = 0;
    bool trigger = false;
    bool fresh = true;
    vec3 impulse{0};            // on a, this step
    std::vector<Point> points;  // this step; the capacity is kept
  };
  struct Event {
    Kind kind;
    bool trigger;
    Ref<Collider> a, b;
    vec3 relativeVelocity;  // b's velocity minus a's
    vec3 impulse;           // on a
    uint32_t firstPoint, pointCount;
  };

  Pair& Touch(ColliderRecord* a, ColliderRecord* b, bool trigger);
  void AddManifold(Pair& pair, const btPersistentManifold& manifold, bool flipped);
  void ListEvents();
  void RemoveEndedPairs();
  bool BothAsleep(const Pair& pair) const;
  void Send(const Event& event, bool toA);
  void FillCollision(const Event& event, bool toA, Collider& self, Collider& other);

  const BulletScene& _scene;
  std::vector<Pair> _pairs;
  std::unordered_map<PairKey, size_t, PairKeyHash> _index;
  std::vector<Point> _points;
  std::vector<Event> _events;
  Collision _scratch;
  uint64_t _step = 0;
  size_t _triggerPairs = 0;
};

}  // namespace vindra
