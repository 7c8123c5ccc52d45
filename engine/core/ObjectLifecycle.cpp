// Lifecycle bookkeeping of objects and components.
#include "engine/core/ObjectLifecycle.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace vindra {

// Takes components from Attach through Awake, OnEnable and Start to destruction, with flags on
// each component that stop a step from repeating wrongly. Activation queues Start for
// RunPendingStarts; destroy requests queue for ProcessDestroyQueue, whose DestroyNow calls run the
// last hooks and move the memory to the graveyard. Hooks can re-enter this code, so loops that
// call them go by index or over swapped-out or copied lists.
ObjectLifecycle::~ObjectLifecycle() {
  // Scenes are unloaded before this runs; whatever is left goes without callbacks.
  EmptyGraveyard();
  _components.clear();
  _objects.clear();
}

void ObjectLifecycle::EmptyGraveyard() {
  // Components go first, so the object each one points to still exists while it is destructed.
  _deadComponents.clear();
  _deadObjects.clear();
}

GameObject* ObjectLifecycle::CreateObject(std::string name, Transform* parent, Scene& scene) {
  auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
  GameObject* object = owned.get();
  object->_instanceId = _nextInstanceId++;
  _objects.emplace(object, std::move(owned));
  object->_scene = &scene;
  scene._roots.push_back(object);
  if (parent) object->transform().SetParent(parent, false);
  return object;
}

void ObjectLifecycle::Attach(GameObject& object, std::unique_ptr<Component> owned) {
  Component& c = *owned;
  c._gameObject = &object;
  c._instanceId = _nextInstanceId++;
  // The slot is the component's index in the creation-order list, which lets ForgetComponent blank
  // the entry without a search.
  c._slot = _components.size();
  _components.push_back(&c);
  _liveComponents.insert(&c);
  object._components.push_back(std::move(owned));
  if (_constructionDepth > 0) {
    // This flag keeps SetActiveInHierarchy from waking the component before the scope closes.
    // Outside a scope, a component on an inactive object gets its Awake when the object first
    // becomes active.
    c._awaitingConstruction = true;
    _deferredActivation.emplace_back(&c);
  } else if (object.ActiveInHierarchy())
    Activate(c);
}

void ObjectLifecycle::EndConstruction() {
  if (--_constructionDepth > 0) return;
  std::vector<Ref<Component>> deferred;
  // Swapping leaves an empty list for scopes that the hooks below may open, so the list being
  // walked never changes.
  deferred.swap(_deferredActivation);
  // All flags are cleared before the first hook runs, so an Awake that activates another object
  // can wake that object's components too. The second loop then finds their steps already done.
  for (const Ref<Component>& ref : deferred)
    if (Component* c = ref.Get()) c->_awaitingConstruction = false;
  for (const Ref<Component>& ref : deferred)
    if (Component* c = ref.Get(); c && !c->_destroying && c->gameObject().ActiveInHierarchy()) Activate(*c);
}

void ObjectLifecycle::Activate(Component& c) {
  if (!c._awoken) {
    c._awoken = true;
    c.Awake();
  }
  // Checked afresh because Awake may have disabled or destroyed the component or deactivated its
  // object. The flag is set before the hook, so a nested call cannot run OnEnable twice.
  if (c._enabled && !c._onEnableCalled && !c._destroying && c.gameObject().ActiveInHierarchy()) {
    c._onEnableCalled = true;
    c.OnEnable();
    QueueStart(c);
  }
}

void ObjectLifecycle::Deactivate(Component& c) {
  // Comes before the early return, so it also happens for a component that is not enabled.
  // SetEnabled does not pass through here, so disabling alone makes no StopAll call.
  Engine::Get().routines.StopAll(&c);
  if (!c._onEnableCalled) return;
  c._onEnableCalled = false;
  c.OnDisable();
}

void ObjectLifecycle::QueueStart(Component& c) {
  if (c._started || c._startQueued) return;
  c._startQueued = true;
  _pendingStart.emplace_back(&c);
}

void ObjectLifecycle::RunPendingStarts() {
  // Repeats until nothing is queued: components that a Start creates and activates get their own
  // Start in this same call.
  while (!_pendingStart.empty()) {
    std::vector<Ref<Component>> batch;
    batch.swap(_pendingStart);
    for (const Ref<Component>& ref : batch) {
      Component* c = ref.Get();
      if (!c) continue;
      // Cleared before the checks, so a component disabled while waiting is dropped now but can be
      // queued again at its next OnEnable.
      c->_startQueued = false;
      if (c->_started || !c->_onEnableCalled || c->_destroying) continue;
      c->_started = true;
      c->Start();
    }
  }
}

void ObjectLifecycle::ForEachLive(void (Component::*hook)()) {
  // The count is fixed up front, and indexing survives growth of the list when a hook attaches
  // components. Those destroyed during the pass leave null entries.
  for (size_t i = 0, n = _components.size(); i < n; ++i) {
    Component* c = _components[i];
    if (c && c->_started && c->_onEnableCalled) (c->*hook)();
  }
}

void ObjectLifecycle::SetEnabled(Component& c, bool enabled) {
  if (c._enabled == enabled) return;
  c._enabled = enabled;
  // Before Awake or on an inactive object only the flag changes; Activate reads it later.
  if (!c._awoken || !c.gameObject().ActiveInHierarchy()) return;
  if (enabled) {
    Activate(c);
  } else if (c._onEnableCalled) {
    c._onEnableCalled = false;
    c.OnDisable();
  }
}

void ObjectLifecycle::RefreshActivation(GameObject& object) {
  Transform* parent = object.transform().Parent();
  bool active = object._activeSelf && (!parent || parent->gameObject().ActiveInHierarchy());
  if (active != object._activeInHierarchy) SetActiveInHierarchy(object, active);
}

void ObjectLifecycle::SetActiveInHierarchy(GameObject& object, bool active) {
  object._activeInHierarchy = active;
  {
    for (size_t i = 0; i < object._components.size(); ++i) {
      Component& c = *object._components[i];
      if (c._destroying || (active && c._awaitingConstruction)) continue;
      if (active)
        Activate(c);
      else
        Deactivate(c);
      if (object._activeInHierarchy != active) return;  // a hook flipped it back; that call did the rest
    }
  }
  std::vector<Transform*> children = object.transform().Children();
  for (Transform* child : children) {
    GameObject& go = child->gameObject();
    bool childActive = active && go._activeSelf;
    if (childActive != go._activeInHierarchy) SetActiveInHierarchy(go, childActive);
  }
}

void ObjectLifecycle::RequestDestroy(GameObject& object, float delay) {
  // Without a delay the object counts as destroy-requested at once; with one, the flag stays as it
  // was until destruction. A delay of 2.5 at time 12 is due at 14.5, and a negative delay counts
  // as 0.
  object._destroyRequested = delay <= 0 || object._destroyRequested;
  _destroyQueue.push_back({Ref<GameObject>(&object), {}, Engine::Get().time.time + std::max(0.0f, delay)});
}

void ObjectLifecycle::RequestDestroy(Component& component, float delay) {
  component._destroyRequested = delay <= 0 || component._destroyRequested;
  _destroyQueue.push_back({{}, Ref<Component>(&component), Engine::Get().time.time + std::max(0.0f, delay)});
}

void ObjectLifecycle::ProcessDestroyQueue(double now) {
  // Destruction may ask for more destruction; loop until what is due is done.
  for (bool progressed = true; progressed;) {
    progressed = false;
    std::vector<PendingDestroy> due;
    // Moves due entries to the back and keeps request order. With now = 10 and due times 9, 12,
    // 10, the 12 stays queued while 9 and 10 are carried out in that order.
    auto notDue = std::stable_partition(_destroyQueue.begin(), _destroyQueue.end(),
                                        [now](const PendingDestroy& p) { return p.due > now; });
    due.assign(std::make_move_iterator(notDue), std::make_move_iterator(_destroyQueue.end()));
    // The due entries leave the queue before any hook runs, so requests made by hooks can be
    // appended freely and are seen by the next pass.
    _destroyQueue.erase(notDue, _destroyQueue.end());
    for (PendingDestroy& p : due) {
      if (GameObject* go = p.object.Get()) DestroyNow(*go);
      if (Component* c = p.component.Get()) DestroyNow(*c);
      progressed = true;
    }
  }
  CompactComponents();
}

void ObjectLifecycle::DestroyNow(Component& c) {
  if (c._destroying) return;
  c._destroying = true;
  c._destroyRequested = true;
  Deactivate(c);
  // A component that never had Awake gets no destroy hooks either.
  if (c._awoken) {
    c.OnDestroyInternal();
    c.OnDestroy();
  }
  ForgetComponent(c);
  auto& list = c.gameObject()._components;
  // Searched only after the hooks, which may have changed the list.
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
  if (it != list.end()) {
    c.MarkDead();
    _deadComponents.push_back(std::move(*it));
    list.erase(it);
  }
}

void ObjectLifecycle::DestroyNow(GameObject& object) {
  for (const Transform* t = &object.transform(); t; t = t->Parent())
    if (t->gameObject()._destroying) return;  // already on its way out with an ancestor
  // Deactivates the whole active subtree first, so its OnDisable hooks run before the first
  // OnDestroy. DestroySubtree then runs the destroy hooks while the hierarchy is still linked;
  // detaching and freeing come last.
  if (object._activeInHierarchy) SetActiveInHierarchy(object, false);
  DestroySubtree(object);
  object.transform().DetachFromParent();
  if (Scene* scene = object._scene) std::erase(scene->_roots, &object);
  Free(object);
}

void ObjectLifecycle::DestroySubtree(GameObject& object) {
  object._destroying = true;
  object._destroyRequested = true;
  for (size_t i = 0; i < object._components.size(); ++i) {
    Component& c = *object._components[i];
    if (c._destroying) continue;
    c._destroying = true;
    Deactivate(c);
    if (c._awoken) {
      c.OnDestroyInternal();
      c.OnDestroy();
    }
  }
  std::vector<Transform*> children = object.transform().Children();
  for (Transform* child : children) DestroySubtree(child->gameObject());
}

void ObjectLifecycle::Free(GameObject& object) {
  std::vector<Transform*> children = object.transform().Children();
  // Children are freed before this object's own child list is cleared, so no dead object keeps
  // pointers to them.
  for (Transform* child : children) Free(child->gameObject());
  for (auto& c : object._components) {
    ForgetComponent(*c);
    c->MarkDead();
    _deadComponents.push_back(std::move(c));
  }
  object._components.clear();
  Engine::Get().OnObjectFreed(object);
  object.transform()._children.clear();
  object.MarkDead();
  auto it = _objects.find(&object);
  // Ownership moves to the graveyard before the map entry is erased; erasing first would delete
  // the object at once.
  _deadObjects.push_back(std::move(it->second));
  _objects.erase(it);
}

void ObjectLifecycle::ForgetComponent(Component& c) {
  _liveComponents.erase(&c);
  Engine::Get().OnComponentFreed(c);
  // Blanks the entry instead of erasing it, so indexes stay valid for a ForEachLive pass in
  // progress.
  if (c._slot < _components.size() && _components[c._slot] == &c) {
    _components[c._slot] = nullptr;
    ++_holes;
  }
}

void ObjectLifecycle::CompactComponents() {
  if (_holes == 0) return;
  size_t out = 0;
  // Closes the gaps in place and keeps creation order: A, null, B, null, C becomes A, B, C, and
  // B's slot goes from 2 to 1. The write index never passes the read position.
  for (Component* c : _components) {
    if (!c) continue;
    c->_slot = out;
    _components[out++] = c;
  }
  _components.resize(out);
  _holes = 0;
}

ConstructionScope::ConstructionScope() { Engine::Get().objects.BeginConstruction(); }
ConstructionScope::~ConstructionScope() { Engine::Get().objects.EndConstruction(); }

}  // namespace vindra
