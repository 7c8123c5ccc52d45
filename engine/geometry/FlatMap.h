// A small open-addressing hash map from 64-bit keys, for the geometry kits' per-edge and per-cell
// lookups: one flat array, no allocation per entry, no erase.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vindra {

template <typename Value>
class FlatMap {
 public:
  explicit FlatMap(size_t expected = 0) { Rehash(Capacity(expected)); }

  // The value of `key`, inserted as `initial` when missing; `inserted` tells which happened.
  // The reference lasts until the next insertion.
  Value& FindOrInsert(uint64_t key, const Value& initial, bool* inserted = nullptr) {
    assert(key != kEmpty && "FlatMap reserves the all-ones key");
    if (2 * (_size + 1) > _slots.size()) Rehash(_slots.size() * 2);
    Slot& slot = _slots[Probe(key)];
    const bool isNew = slot.key == kEmpty;
    if (isNew) slot = {key, initial}, ++_size;
    if (inserted) *inserted = isNew;
    return slot.value;
  }

  const Value* Find(uint64_t key) const {
    const Slot& slot = _slots[Probe(key)];
    return slot.key == kEmpty ? nullptr : &slot.value;
  }

  template <typename F>
  void ForEach(F&& f) const {
    for (const Slot& slot : _slots)
      if (slot.key != kEmpty) f(slot.key, slot.value);
  }

  static constexpr uint64_t kEmpty = UINT64_MAX;

 private:
  struct Slot {
    uint64_t key = kEmpty;
    Value value{};
  };

  static size_t Capacity(size_t expected) {
    size_t capacity = 16;
    while (capacity < 2 * expected) capacity *= 2;
    return capacity;
  }

  static uint64_t Mix(uint64_t x) {
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdull;
    x ^= x >> 33;
    return x;
  }

  // The slot holding `key`, or the empty slot where it belongs.
  size_t Probe(uint64_t key) const {
    const size_t mask = _slots.size() - 1;
    size_t i = Mix(key) & mask;
    while (_slots[i].key != key && _slots[i].key != kEmpty) i = (i + 1) & mask;
    return i;
  }

  void Rehash(size_t capacity) {
    std::vector<Slot> old = std::move(_slots);
    _slots.assign(capacity, Slot{});
    for (const Slot& slot : old)
      if (slot.key != kEmpty) _slots[Probe(slot.key)] = slot;
  }

  std::vector<Slot> _slots;
  size_t _size = 0;
};

}  // namespace vindra
