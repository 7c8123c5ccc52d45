// Delayed and repeating calls of a component's named operations, in scaled time.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace vindra {

class Component;

class InvokeScheduler {
 public:
  // A negative repeatRate calls once.
  void Add(Component& owner, std::string_view name, float delay, float repeatRate);
  // An empty name cancels every pending call of the owner.
  void Cancel(const Component* owner, std::string_view name);
  bool IsInvoking(const Component* owner, std::string_view name) const;
  size_t Count() const { return _entries.size(); }
  // Calls everything due by `now`, earliest first.
  void Tick(double now);

 private:
  struct Entry {
    Ref<Component> owner;
    const Component* key = nullptr;
    std::string name;
    double due = 0;
    float repeatRate = -1;
    uint64_t sequence = 0;
    bool done = false;
  };
  std::vector<Entry> _entries;
  uint64_t _nextSequence = 0;
};

}  // namespace vindra
