// A manager or controller that lives as a component in a scene and is found on first use.
#pragma once

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/TypeName.h"

namespace vindra {

// The slot behind a scene singleton: the cached instance of T, looked up among the loaded scenes
// when empty. T may also be an interface that a scene component implements (the Kit reaches a
// toy's controller through one), which is why the slot holds the component and the T apart.
template <class T>
class SceneInstance {
 public:
  // The cached instance; when empty, the first active T of the loaded scenes. Logs
  // "<T> == null." on every read that finds none.
  static T* Get() {
    if (!s_component) Set(FindObjectOfType<T>());
    if (!s_component) Debug::LogError(SimpleTypeName<T>() + " == null.");
    return s_component ? s_instance : nullptr;
  }
  static void Set(T* instance) {
    s_instance = instance;
    s_component = dynamic_cast<Component*>(instance);
  }
  static void Forget() { Set(nullptr); }

 private:
  static inline T* s_instance = nullptr;
  static inline Ref<Component> s_component;  // empty once the instance's object is destroyed
};

template <class T>
class SceneSingleton : public Component {
 public:
  static T* Instance() { return SceneInstance<T>::Get(); }

 protected:
  // For a controller that others reach from its creation on: it becomes the instance at once,
  // whichever T was found before.
  void ClaimInstance() { SceneInstance<T>::Set(static_cast<T*>(this)); }
  // Destroying any T empties the slot, whichever T it held; the next read searches again.
  void OnDestroyInternal() override { SceneInstance<T>::Forget(); }
};

}  // namespace vindra
