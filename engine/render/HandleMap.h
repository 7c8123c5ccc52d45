// A table of back-end resources keyed by never-reused handle ids, so a stale handle finds nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>

namespace vindra {

template <class T>
class HandleMap {
 public:
  // Returns the new id; ids start at 1 (0 means "none" in every handle type).
  uint32_t Add(T value) {
    uint32_t id = ++_lastId;
    _items.emplace(id, std::move(value));
    return id;
  }

  T* Find(uint32_t id) {
    auto it = _items.find(id);
    return it == _items.end() ? nullptr : &it->second;
  }
  const T* Find(uint32_t id) const {
    auto it = _items.find(id);
    return it == _items.end() ? nullptr : &it->second;
  }

  std::optional<T> Take(uint32_t id) {
    auto it = _items.find(id);
    if (it == _items.end()) return std::nullopt;
    std::optional<T> value(std::move(it->second));
    _items.erase(it);
    return value;
  }

  size_t Size() const { return _items.size(); }

  template <class F>
  void ForEach(F&& f) {
    for (auto& [id, value] : _items) f(value);
  }

 private:
  std::unordered_map<uint32_t, T> _items;
  uint32_t _lastId = 0;
};

}  // namespace vindra
