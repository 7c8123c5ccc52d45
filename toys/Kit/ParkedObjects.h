// A toy's pool of inactive objects waiting to be used again: a plain list, handed out first in,
// first out, that never holds one object twice (a second park would hand it out twice).
#pragma once

#include <vector>

#include "engine/core/GameObject.h"

namespace vindra {

class ParkedObjects {
 public:
  // The first parked object still alive, taken out of the list; null when none is left. It is
  // still inactive: activating and placing it is the caller's work.
  GameObject* TakeFirst();
  // Appends `object` unless it is parked already; returns whether it was added.
  bool Park(GameObject& object);
  bool Contains(const GameObject& object) const;
  const std::vector<Ref<GameObject>>& Objects() const { return _objects; }

 private:
  std::vector<Ref<GameObject>> _objects;
};

}  // namespace vindra
