// PCG32 (O'Neill's permuted congruential generator) and its range mappings.
#include "engine/core/Random.h"

#include "engine/core/Engine.h"

namespace vindra {

// Draws come from a 64-bit state that NextU32 advances and scrambles into 32 bits; floats,
// integers, points and rotations are all built on it. Each draw changes the shared state, so the
// order and number of calls decide every later result. The rejection loops use a varying number of
// draws. The static Random functions forward to the source held by the engine.
void RandomSource::Seed(uint64_t seed) {
  _state = 0;
  // The low bit is forced to 1 because the generator reaches its full period only with an odd
  // increment.
  _increment = (seed << 1u) | 1u;
  NextU32();
  _state += 0x853c49e6748fea9bULL ^ seed;
  NextU32();
}

// The output is made from the state before the step: its top 5 bits pick how far the mixed 32 bits
// are rotated right.
uint32_t RandomSource::NextU32() {
  uint64_t old = _state;
  _state = old * 6364136223846793005ULL + _increment;
  auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  auto rot = static_cast<uint32_t>(old >> 59u);
  // The mask keeps the left shift within 0 to 31; with rot 0 both halves are the same value and
  // the OR leaves it unchanged.
  return (xorshifted >> rot) | (xorshifted << ((-rot) & 31u));
}

float RandomSource::Value() {
  // 24 bits over 2^24 - 1 steps, so both 0 and 1 can come out.
  return static_cast<float>(NextU32() >> 8) / static_cast<float>((1u << 24) - 1);
}

// For a span of 6, 2^32 leaves remainder 4, so limit is 4294967292 and the top four draws are
// thrown away.
int RandomSource::Range(int min, int max) {
  if (max <= min) return min;
  // Widening to 64 bits first keeps the subtraction from overflowing when min is very low and max
  // very high.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  // Rejection keeps every value equally likely.
  uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
  uint64_t r;
  do r = NextU32();
  while (r >= limit);
  return static_cast<int>(min + static_cast<int64_t>(r % span));
}

float RandomSource::Range(float min, float max) {
  float v = min + (max - min) * Value();
  // The clamp catches rounding past an end, and ordering its bounds lets callers pass min above
  // max.
  return std::clamp(v, std::min(min, max), std::max(min, max));
}

vec3 RandomSource::InsideUnitSphere() {
  for (;;) {
    vec3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}

// Points very near the centre are drawn again, since dividing by a tiny length would lose the
// direction or divide by zero.
vec3 RandomSource::OnUnitSphere() {
  for (;;) {
    vec3 p = InsideUnitSphere();
    float len = glm::length(p);
    if (len > 1e-4f) return p / len;
  }
}

vec2 RandomSource::InsideUnitCircle() {
  for (;;) {
    vec2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}

// Points outside the 4D ball are dropped, because the corners of the cube would otherwise favour
// some orientations.
quat RandomSource::RotationUniform() {
  for (;;) {
    const vec4 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
    const float length2 = glm::dot(p, p);
    if (length2 > 1e-4f && length2 <= 1.0f) return glm::normalize(quat(p.w, p.x, p.y, p.z));
  }
}

RandomSource& Random::Source() { return Engine::Get().random; }
void Random::InitState(uint64_t seed) { Source().Seed(seed); }
float Random::Value() { return Source().Value(); }
int Random::Range(int min, int max) { return Source().Range(min, max); }
float Random::Range(float min, float max) { return Source().Range(min, max); }
vec3 Random::InsideUnitSphere() { return Source().InsideUnitSphere(); }
vec3 Random::OnUnitSphere() { return Source().OnUnitSphere(); }
vec2 Random::InsideUnitCircle() { return Source().InsideUnitCircle(); }
quat Random::RotationUniform() { return Source().RotationUniform(); }

}  // namespace vindra
