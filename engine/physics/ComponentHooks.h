// Delivering a physics event to every component of an object (private to engine/physics).
#pragma once

#include "engine/core/GameObject.h"

namespace vindra {

// Calls `hook` on every component still there, even if a callback destroys objects meanwhile.
template <class Hook, class Arg>
void CallAll(GameObject& target, Hook hook, Arg& arg) {
  Ref<GameObject> alive(&target);
  for (size_t i = 0; alive && i < target.Components().size(); ++i) {
    Component* component = target.Components()[i].get();
    if (!component->IsDestroyRequested()) (component->*hook)(arg);
  }
}

}  // namespace vindra
