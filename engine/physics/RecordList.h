// Helpers shared by the 3D and 2D scenes for their record lists (private to engine/physics).
#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"

namespace vindra {

// Removes a record that knows its index, moving the last one into its place.
template <class T>
void SwapRemove(std::vector<std::unique_ptr<T>>& list, T& item) {
  size_t i = item.index;
  if (i + 1 != list.size()) {
    list[i] = std::move(list.back());
    list[i]->index = i;
  }
  list.pop_back();
}

// A collider whose object is inactive or on its way out takes no place in a world.
template <class C>
bool StaysInWorld(const C& collider) {
  const GameObject& go = collider.gameObject();
  return go.ActiveInHierarchy() && !go.IsDestroyRequested() && !collider.IsDestroyRequested();
}

}  // namespace vindra
