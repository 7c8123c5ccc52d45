// Owns every GameObject and runs the lifecycle of their components: creation, Awake/OnEnable (at
// once, or deferred to the end of a construction scope so builders can configure first), Start,
// the per-frame hooks, activation changes and destruction at the end of the frame.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Object.h"

namespace vindra {

class Component;
class GameObject;
class Transform;
class Scene;

class ObjectLifecycle {
 public:
  ObjectLifecycle() = default;
  ObjectLifecycle(const ObjectLifecycle&) = delete;
  ObjectLifecycle& operator=(const ObjectLifecycle&) = delete;
  ~ObjectLifecycle();

  GameObject* CreateObject(std::string name, Transform* parent, Scene& scene);
  void Attach(GameObject& object, std::unique_ptr<Component> component);

  // While a construction scope is open, new components wait with Awake and OnEnable until the
  // outermost scope closes; then they run in creation order.
  void BeginConstruction() { ++_constructionDepth; }
  void EndConstruction();

  // Re-evaluates activeInHierarchy below `object` after SetActive or a parent change.
  void RefreshActivation(GameObject& object);
  void SetEnabled(Component& component, bool enabled);

  void RequestDestroy(GameObject& object, float delay);
  void RequestDestroy(Component& component, float delay);
  void DestroyNow(GameObject& object);
  void DestroyNow(Component& component);

  void RunPendingStarts();
  // Calls the hook on every started, active and enabled component, in creation order. Components
  // added during the pass wait for the next one.
  void ForEachLive(void (Component::*hook)());
  template <class F>
  void ForEachComponent(F&& f) {
    for (size_t i = 0, n = _components.size(); i < n; ++i)
      if (Component* c = _components[i]) f(*c);
  }
  // Carries out delayed and end-of-frame destruction.
  void ProcessDestroyQueue(double now);

  size_t ObjectCount() const { return _objects.size(); }
  // Objects and components made so far: a frame that raised it made something (a split's pieces).
  uint64_t MadeCount() const { return _nextInstanceId - 1; }
  // Whether a pointer still names a living object or component (dumps check references with it).
  bool IsLive(const GameObject* object) const { return _objects.count(object) != 0; }
  bool IsLive(const Component* component) const { return _liveComponents.count(component) != 0; }
  // Frees what was destroyed; the frame loop calls it when no component code is running.
  void EmptyGraveyard();

 private:
  void Activate(Component& c);
  void Deactivate(Component& c);
  void QueueStart(Component& c);
  void SetActiveInHierarchy(GameObject& object, bool active);
  void DestroySubtree(GameObject& object);
  void Free(GameObject& object);
  void ForgetComponent(Component& c);
  void CompactComponents();

  std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> _objects;
  std::vector<Component*> _components;  // every attached component in creation order; null when gone
  std::unordered_set<const Component*> _liveComponents;
  std::vector<Ref<Component>> _pendingStart;
  std::vector<Ref<Component>> _deferredActivation;
  int _constructionDepth = 0;
  size_t _holes = 0;

  struct PendingDestroy {
    Ref<GameObject> object;
    Ref<Component> component;
    double due = 0;
  };
  std::vector<PendingDestroy> _destroyQueue;
  // Destroyed objects wait here, already unreachable, so a hook that destroyed its own object
  // can still return safely.
  std::vector<std::unique_ptr<Component>> _deadComponents;
  std::vector<std::unique_ptr<GameObject>> _deadObjects;
  uint64_t _nextInstanceId = 1;
};

// Opens a construction scope for its lifetime (scene builders, prefab instantiation).
class ConstructionScope {
 public:
  ConstructionScope();
  ~ConstructionScope();
  ConstructionScope(const ConstructionScope&) = delete;
  ConstructionScope& operator=(const ConstructionScope&) = delete;
};

}  // namespace vindra
