// Trapezoidal-integrator state-variable filter.
#include "engine/audio/StateVariableFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vindra {

// Splits a signal into three bands, one sample at a time. SetCutoff changes only the coefficients
// and leaves the two state values alone, so it can be called mid-signal.
StateVariableFilter::StateVariableFilter(float cutoffHz, float q, int sampleRate) : _sampleRate(sampleRate) {
  SetCutoff(cutoffHz, q);
}

void StateVariableFilter::SetCutoff(float cutoffHz, float q) {
  const float nyquistSafe = 0.49f * float(_sampleRate);
  // The tangent below runs to infinity at half the sample rate.
  const float cutoff = std::clamp(cutoffHz, 10.0f, nyquistSafe);
  const float g = std::tan(std::numbers::pi_v<float> * cutoff / float(_sampleRate));
  _k = 1.0f / std::max(q, 0.1f);
  _a1 = 1.0f / (1.0f + g * (g + _k));
  _a2 = g * _a1;
  _a3 = g * _a2;
}

FilterOutputs StateVariableFilter::Process(float input) {
  const float v3 = input - _ic2;
  const float v1 = _a1 * _ic1 + _a2 * v3;
  const float v2 = _ic2 + _a2 * _ic1 + _a3 * v3;
  _ic1 = 2.0f * v1 - _ic1;
  _ic2 = 2.0f * v2 - _ic2;
  // The three outputs add up to the input.
  return {v2, v1 * _k, input - _k * v1 - v2};
}

}  // namespace vindra
