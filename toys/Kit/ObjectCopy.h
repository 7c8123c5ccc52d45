// Copies of live scene objects, for components that replace an object by copies of itself (the
// pieces of a shatter or a slice).
//
// A copy gets the source's name, tag, layer, local placement, children and every component whose
// type has a copier. The engine's drawing, physics and sound components have theirs built in; a toy
// registers its own components before they are first copied, e.g. in its scene builder:
//
//   ObjectCopy::Register<PlateDestroy>([](const PlateDestroy& from, PlateDestroy& to) { to.isDone = from.isDone; });
//
// A component without a copier is left out of the copy, with one error line per type.
#pragma once

#include <functional>
#include <typeindex>

#include "engine/core/GameObject.h"

namespace vindra {

namespace ObjectCopy {

// Copies one component's fields onto the new component that the copy has already added.
using ComponentCopier = std::function<void(const Component& from, GameObject& to)>;
void RegisterCopier(std::type_index type, ComponentCopier copier);

template <class T>
ComponentCopier MakeCopier(void (*copyFields)(const T& from, T& to)) {
  return [copyFields](const Component& from, GameObject& to) {
    copyFields(static_cast<const T&>(from), *to.AddComponent<T>());
  };
}

// Registering a type again replaces its copier.
template <class T>
void Register(void (*copyFields)(const T& from, T& to)) {
  RegisterCopier(typeid(T), MakeCopier(copyFields));
}

// A copy of `source` under `parent` (the top level when null) with the source's local placement.
// Call it inside a ConstructionScope to configure the copy before its components wake.
GameObject* Instantiate(const GameObject& source, Transform* parent);

}  // namespace ObjectCopy

}  // namespace vindra
