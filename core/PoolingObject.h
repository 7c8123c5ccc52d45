// The object pool: parked, inactive components keyed by their simple class name.
#pragma once

#include <deque>
#include <map>
#include <string>

#include "core/Singleton.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/TypeName.h"

namespace vindra {

class PoolingObject : public Singleton<PoolingObject> {
 public:
  // `_Object` only names the pool (usually a template of the object wanted). The first call for a
  // class opens its pool and returns null; later calls hand out parked objects first-in,
  // first-out, or null. The object comes back inactive. Parked objects that their scene destroyed
  // are passed over.
  template <class T>
  T* CreatePooling(T* _Object) {
    auto [it, opened] = dic_PoolingObjet.try_emplace(SimpleTypeName(typeid(*_Object)));
    auto& list = it->second;
    if (opened) return nullptr;
    while (!list.empty()) {
      Ref<Component> parked = list.front();
      list.pop_front();
      if (!parked) continue;
      if (T* typed = dynamic_cast<T*>(parked.Get())) return typed;
      Debug::LogError("Pooled " + parked->TypeName() + " is not a " + SimpleTypeName<T>());
      return nullptr;
    }
    return nullptr;
  }

  // Parks `_Object` (deactivated) when its class's pool is open; otherwise destroys its object.
  template <class T>
  void DestroyPooling(T* _Object) {
    auto it = dic_PoolingObjet.find(SimpleTypeName(typeid(*_Object)));
    if (it == dic_PoolingObjet.end()) {
      Destroy(&_Object->gameObject());
      return;
    }
    _Object->gameObject().SetActive(false);
    it->second.emplace_back(_Object);
  }

 private:
  friend class Singleton<PoolingObject>;
  PoolingObject() = default;
  static inline std::map<std::string, std::deque<Ref<Component>>> dic_PoolingObjet;
};

}  // namespace vindra
