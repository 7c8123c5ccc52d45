// Scene-wide object operations: finding, destroying and keeping objects across scene changes.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace vindra {

// The first component of type T on an active object, over all loaded scenes in load order
// (objects kept across scene changes last), depth-first in hierarchy order.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  for (Scene* scene : Engine::Get().scenes.LoadedScenes())
    for (GameObject* root : scene->RootObjects())
      if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
  return nullptr;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> out;
  for (Scene* scene : Engine::Get().scenes.LoadedScenes())
    for (GameObject* root : scene->RootObjects())
      for (T* t : root->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
  return out;
}

// Destruction happens at the end of the frame (or after `delay` seconds of scaled time).
inline void Destroy(GameObject* object, float delay = 0) {
  if (object) Engine::Get().objects.RequestDestroy(*object, delay);
}
inline void Destroy(Component* component, float delay = 0) {
  if (component) Engine::Get().objects.RequestDestroy(*component, delay);
}
inline void DestroyImmediate(GameObject* object) {
  if (object) Engine::Get().objects.DestroyNow(*object);
}
inline void DontDestroyOnLoad(GameObject* object) {
  if (object) Engine::Get().scenes.DontDestroyOnLoad(*object);
}

}  // namespace vindra
