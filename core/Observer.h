// The topic hub: string topics, each with a set of callbacks that a Notify calls.
#pragma once

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/core/Component.h"

namespace vindra {

// A callback with one component argument (always null from Notify). Two callbacks are equal when
// they name the same target and the same method.
class CallBackObsever {
 public:
  template <class T>
  static CallBackObsever Of(T* target, void (T::*method)(Component*)) {
    CallBackObsever cb;
    cb._target = target;
    if constexpr (std::is_base_of_v<Object, T>) cb._alive = target->AliveToken();
    std::memcpy(cb._method, &method, std::min(sizeof(method), sizeof(cb._method)));
    cb._call = [target, method](Component* arg) { (target->*method)(arg); };
    return cb;
  }

  bool operator==(const CallBackObsever& other) const {
    return _target == other._target && std::memcmp(_method, other._method, sizeof(_method)) == 0;
  }
  // False once the target object has been destroyed.
  bool TargetAlive() const { return !_alive || *_alive; }
  void operator()(Component* arg) const { _call(arg); }

 private:
  const void* _target = nullptr;
  unsigned char _method[2 * sizeof(void*)] = {};
  std::shared_ptr<bool> _alive;
  std::function<void(Component*)> _call;
};

class Observer : public Singleton<Observer> {
 public:
  void AddObserver(const std::string& topicName, const CallBackObsever& callBackObsever);
  void RemoveObserver(const std::string& topicName, const CallBackObsever& callBackObsever);
  // Calls the topic's callbacks in the order they were added, each with a null argument. The set
  // is copied first, so a callback may add or remove callbacks of the same topic; callbacks whose
  // target has been destroyed are skipped.
  void Notify(const std::string& topicName);
  std::vector<CallBackObsever>& CreateListObserverForTopic(const std::string& topicName);

 private:
  friend class Singleton<Observer>;
  Observer() = default;
  std::map<std::string, std::vector<CallBackObsever>> dictObserver;
};

}  // namespace vindra
