// The listener registry.
#include "data/DataTrigger.h"

#include <algorithm>
#include <map>
#include <vector>

namespace vindra {

namespace {

using EventCallBack = std::vector<ValueChangeListener>;

// Keeps listeners in one map from path to list and calls a path's list when TriggerEventData names
// exactly that path. Registering, removing and triggering all reach the map through this function,
// whose static is built on first use. std::less<> lets them search by string_view without making a
// string.
std::map<std::string, EventCallBack, std::less<>>& dicOnvalueChange() {
  static std::map<std::string, EventCallBack, std::less<>> registry;
  return registry;
}

}  // namespace

void DataTrigger::RegisterValueChange(std::string_view path, const ValueChangeListener& delegateValueChange) {
  auto& registry = dicOnvalueChange();
  auto it = registry.find(path);
  if (it == registry.end()) it = registry.emplace(std::string(path), EventCallBack{}).first;
  it->second.push_back(delegateValueChange);
}

void DataTrigger::UnRegisterValueChange(std::string_view path, const ValueChangeListener& delegateValueChange) {
  auto& registry = dicOnvalueChange();
  auto it = registry.find(path);
  if (it == registry.end()) return;
  std::erase_if(it->second, [&](const ValueChangeListener& l) { return l.SameAs(delegateValueChange); });
}

void DataTrigger::TriggerEventData(const DataValue& data, std::string_view path) {
  auto& registry = dicOnvalueChange();
  auto it = registry.find(path);
  if (it == registry.end()) return;
  std::erase_if(it->second, [](const ValueChangeListener& l) { return !l.TargetAlive(); });
  // A copy, so that a listener may register or remove listeners of the same path.
  EventCallBack listeners = it->second;
  // Liveness is tested again because a listener called earlier in the round may destroy a later
  // one's target. A listener unregistered during the round is still in the copy and is still
  // called.
  for (const ValueChangeListener& listener : listeners)
    if (listener.TargetAlive()) listener(data);
}

}  // namespace vindra
