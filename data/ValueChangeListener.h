// A listener of data changes: a method of a target object taking the new value. Two listeners are
// the same when they name the same target and method.
#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

#include "data/DataRecord.h"
#include "engine/core/Object.h"

namespace vindra {

class ValueChangeListener {
 public:
  template <class T>
  static ValueChangeListener Of(T* target, void (T::*method)(const DataValue&)) {
    ValueChangeListener listener;
    listener._target = target;
    if constexpr (std::is_base_of_v<Object, T>) listener._alive = target->AliveToken();
    static_assert(sizeof(method) <= sizeof(listener._method), "method pointer larger than expected");
    std::memcpy(listener._method, &method, sizeof(method));
    listener._call = [target, method](const DataValue& value) { (target->*method)(value); };
    return listener;
  }

  bool SameAs(const ValueChangeListener& other) const {
    return _target == other._target && std::memcmp(_method, other._method, sizeof(_method)) == 0;
  }
  // False once a scene object that was the target has been destroyed.
  bool TargetAlive() const { return !_alive || *_alive; }
  void operator()(const DataValue& value) const { _call(value); }

 private:
  const void* _target = nullptr;
  unsigned char _method[2 * sizeof(void*)] = {};
  std::shared_ptr<bool> _alive;
  std::function<void(const DataValue&)> _call;
};

}  // namespace vindra
