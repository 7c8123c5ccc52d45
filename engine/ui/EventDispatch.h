// Finding the object that handles a kind of pointer event, and calling its handlers.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace vindra {

template <class Handler>
bool Receives(const Component& component) {
  return component.IsActiveAndEnabled() && !component.IsDestroyRequested() &&
         dynamic_cast<const Handler*>(&component) != nullptr;
}

// `object` or its nearest ancestor with a live component that implements Handler; null if none.
template <class Handler>
GameObject* HandlerObject(GameObject* object) {
  for (Transform* t = object ? &object->transform() : nullptr; t; t = t->Parent())
    for (const auto& component : t->gameObject().Components())
      if (Receives<Handler>(*component)) return &t->gameObject();
  return nullptr;
}

// Calls `call(handler)` for each live component of `object` implementing Handler. A handler may
// destroy or deactivate the object; the ones after it are then skipped.
template <class Handler, class Call>
void Execute(GameObject* object, Call&& call) {
  if (!object) return;
  std::vector<Ref<Component>> targets;
  for (const auto& component : object->Components())
    if (dynamic_cast<Handler*>(component.get())) targets.emplace_back(component.get());
  for (const Ref<Component>& target : targets)
    if (Component* component = target.Get(); component && Receives<Handler>(*component))
      call(*dynamic_cast<Handler*>(component));
}

}  // namespace vindra
