// A resonant two-pole filter giving low-, band- and high-pass outputs at once; cheap to retune per block.
#pragma once

namespace vindra {

struct FilterOutputs {
  float low = 0;
  float band = 0;  // gain 1 at the centre frequency
  float high = 0;
};

// Trapezoidal state-variable form: stays stable at any cutoff and under fast modulation.
class StateVariableFilter {
 public:
  // `cutoffHz` is clamped below the Nyquist frequency; q 0.5 (soft) .. 10 (ringing), 0.707 flat.
  StateVariableFilter(float cutoffHz, float q, int sampleRate);

  void SetCutoff(float cutoffHz, float q);
  FilterOutputs Process(float input);
  float LowPass(float input) { return Process(input).low; }
  float BandPass(float input) { return Process(input).band; }
  float HighPass(float input) { return Process(input).high; }

 private:
  int _sampleRate;
  float _k = 1, _a1 = 0, _a2 = 0, _a3 = 0;
  float _ic1 = 0, _ic2 = 0;
};

}  // namespace vindra
