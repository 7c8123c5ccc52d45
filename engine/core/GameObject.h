// An object of a scene: a name, a Transform, components, activation, a tag and a layer.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Messages.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace vindra {

class Component;
class Scene;

class GameObject : public Object {
 public:
  std::string tag = "Untagged";

  // Creates an active object in the scene being built or, outside scene building, in the active
  // scene; under `parent` when given.
  static GameObject* Create(std::string name, Transform* parent = nullptr);
  ~GameObject() override;

  Transform& transform() { return _transform; }
  const Transform& transform() const { return _transform; }
  Scene* scene() const;

  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);

  int Layer() const { return _layer; }
  void SetLayer(int layer);
  bool CompareTag(std::string_view t) const { return tag == t; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a Component class");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : _components)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !ComponentDestroyRequested(*c)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : _components)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !ComponentDestroyRequested(*c)) out.push_back(t);
    return out;
  }
  // Depth-first over this object and its descendants.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  // Calls the named operation on every component of this object that has one.
  void SendMessage(std::string_view message, const MessageArg& arg = {},
                   SendMessageOptions options = SendMessageOptions::DontRequireReceiver);
  // The same for this object and all its descendants.
  void BroadcastMessage(std::string_view message, const MessageArg& arg = {});

 private:
  friend class ObjectLifecycle;
  friend class SceneManager;
  friend class Transform;
  explicit GameObject(std::string name);
  void Attach(std::unique_ptr<Component> component);
  // Components are still incomplete here; T may be an interface a component implements.
  static bool ComponentDestroyRequested(const Component& component);
  template <class F>
  void VisitDepthFirst(bool includeInactive, F&& visit) const;

  Transform _transform{*this};
  std::vector<std::unique_ptr<Component>> _components;
  Scene* _scene = nullptr;  // set on roots; children ask their root
  int _layer = 0;
  bool _activeSelf = true;
  bool _activeInHierarchy = true;
  bool _destroying = false;
};

template <class F>
void GameObject::VisitDepthFirst(bool includeInactive, F&& visit) const {
  if (!includeInactive && !_activeInHierarchy) return;
  if (visit(*this)) return;
  for (Transform* child : _transform.Children()) child->gameObject().VisitDepthFirst(includeInactive, visit);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  VisitDepthFirst(includeInactive, [&](const GameObject& go) {
    if (!found) found = go.GetComponent<T>();
    return found != nullptr;
  });
  return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  VisitDepthFirst(includeInactive, [&](const GameObject& go) {
    for (T* t : go.GetComponents<T>()) out.push_back(t);
    return false;
  });
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const Transform* t = &_transform; t; t = t->Parent())
    if (T* c = t->gameObject().GetComponent<T>()) return c;
  return nullptr;
}

}  // namespace vindra
