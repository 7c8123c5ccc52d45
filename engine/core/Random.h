// The seeded random source of the engine (PCG32): the same seed gives the same draws everywhere.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/math/Math.h"

namespace vindra {

class RandomSource {
 public:
  explicit RandomSource(uint64_t seed = 0) { Seed(seed); }
  void Seed(uint64_t seed);

  uint32_t NextU32();
  // [0, 1], both ends included.
  float Value();
  // Integers over [min, max): max is excluded; returns min when max <= min.
  int Range(int min, int max);
  // Floats over [min, max]: both ends included.
  float Range(float min, float max);
  vec3 InsideUnitSphere();
  vec3 OnUnitSphere();
  vec2 InsideUnitCircle();
  // Every orientation equally likely (a unit quaternion uniform on the 4-sphere).
  quat RotationUniform();
  // Up to `count` items of `pool`, none twice: each drawn uniformly from those still left, in
  // the order drawn (cards dealt onto spots).
  template <class T>
  std::vector<T> DrawWithoutRepeats(std::vector<T> pool, size_t count);

 private:
  uint64_t _state = 0;
  uint64_t _increment = 1;
};

// The engine's shared source.
class Random {
 public:
  static void InitState(uint64_t seed);
  static float Value();
  static int Range(int min, int max);
  static float Range(float min, float max);
  static vec3 InsideUnitSphere();
  static vec3 OnUnitSphere();
  static vec2 InsideUnitCircle();
  static quat RotationUniform();
  template <class T>
  static std::vector<T> DrawWithoutRepeats(std::vector<T> pool, size_t count) {
    return Source().DrawWithoutRepeats(std::move(pool), count);
  }
  static RandomSource& Source();
};

template <class T>
std::vector<T> RandomSource::DrawWithoutRepeats(std::vector<T> pool, size_t count) {
  std::vector<T> drawn;
  while (drawn.size() < count && !pool.empty()) {
    const auto index = static_cast<std::ptrdiff_t>(Range(0, static_cast<int>(pool.size())));
    drawn.push_back(std::move(pool[static_cast<size_t>(index)]));
    pool.erase(pool.begin() + index);
  }
  return drawn;
}

}  // namespace vindra
