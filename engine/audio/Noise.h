// A small seeded random generator for synthesis: the same seed always gives the same sound.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vindra {

// SplitMix64: one 64-bit state, so each recipe owns its own stream and nothing is shared.
class Noise {
 public:
  explicit Noise(uint64_t seed) : _state(seed) {}

  uint64_t NextBits() {
    uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Uniform in [0, 1).
  float Unit() { return float(NextBits() >> 40) * (1.0f / 16777216.0f); }
  // Uniform in [-1, 1): white noise.
  float Signed() { return Unit() * 2.0f - 1.0f; }
  float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }
  bool Chance(float probability) { return Unit() < probability; }
  // Uniform in [0, count): e.g. a random sample position in a buffer.
  size_t Index(size_t count) { return size_t(double(NextBits() >> 11) * (1.0 / 9007199254740992.0) * double(count)); }

 private:
  uint64_t _state;
};

}  // namespace vindra
