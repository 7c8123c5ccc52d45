// A list of callbacks a widget raises (a button's onClick, a slider's onValueChanged).
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace vindra {

template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  void AddListener(Listener listener) { _listeners.push_back(std::move(listener)); }
  void RemoveAllListeners() { _listeners.clear(); }

  // Runs a copy of the list, so a listener may add listeners or destroy the widget that owns
  // this event; nothing of the owner is touched after the first call.
  void Invoke(Args... args) const {
    const std::vector<Listener> listeners = _listeners;
    for (const Listener& listener : listeners) listener(args...);
  }

 private:
  std::vector<Listener> _listeners;
};

}  // namespace vindra
