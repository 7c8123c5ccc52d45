// The pool list of parked objects.
#include "toys/Kit/ParkedObjects.h"

#include <algorithm>

namespace vindra {

GameObject* ParkedObjects::TakeFirst() {
  while (!_objects.empty()) {
    GameObject* first = _objects.front().Get();
    _objects.erase(_objects.begin());
    if (first) return first;  // an object destroyed while parked is dropped
  }
  return nullptr;
}

bool ParkedObjects::Park(GameObject& object) {
  if (Contains(object)) return false;
  _objects.emplace_back(&object);
  return true;
}

bool ParkedObjects::Contains(const GameObject& object) const {
  return std::any_of(_objects.begin(), _objects.end(), [&](const Ref<GameObject>& o) { return o.Get() == &object; });
}

}  // namespace vindra
