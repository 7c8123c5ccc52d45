// A manager or controller that lives as a component in a scene and is found on first use.
#pragma once

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/TypeName.h"

namespace vindra {

template <class T>
class SceneSingleton : public Component {
 public:
  // The cached instance; when empty, the first active T of the loaded scenes. Logs
  // "<T> == null." on every read that finds none.
  static T* Instance() {
    if (!s_instance) {
      s_instance = FindObjectOfType<T>();
      if (!s_instance) Debug::LogError(SimpleTypeName<T>() + " == null.");
    }
    return s_instance.Get();
  }

 protected:
  // Destroying any T empties the slot, whichever T it held; the next read searches again.
  void OnDestroyInternal() override { s_instance.Reset(); }

 private:
  static inline Ref<T> s_instance;
};

}  // namespace vindra
