// A component singleton that survives scene changes: the first one registers itself and is kept;
// later ones destroy their own object at once.
#pragma once

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/TypeName.h"

namespace vindra {

template <class T>
class PersistentSingleton : public Component {
 public:
  static T* Instance() {
    if (!s_instance) {
      s_instance = FindObjectOfType<T>();
      if (!s_instance) Debug::LogError(SimpleTypeName<T>() + "== null.");
    }
    return s_instance.Get();
  }

 protected:
  // Subclasses that need Awake call this first.
  void Awake() override {
    if (s_instance && s_instance.Get() != this) {
      DestroyImmediate(&gameObject());
      return;
    }
    s_instance = static_cast<T*>(this);
    DontDestroyOnLoad(&gameObject());
  }

 private:
  static inline Ref<T> s_instance;
};

}  // namespace vindra
