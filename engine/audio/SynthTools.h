// Building blocks shared by the clip recipes: tones, noise bursts, envelopes, level and loop finishing.
#pragma once

#include <array>
#include <cstddef>
#include <numbers>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Noise.h"
#include "engine/audio/StateVariableFilter.h"

namespace vindra::synth {

inline constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

constexpr int kRate = AudioClip::kSampleRate;

size_t SampleCount(double seconds);
float DbToGain(float db);
// 0 at x ≤ 0 rising smoothly to 1 at x ≥ 1: the shape of every fade.
float RaisedCosine(float x);

// How an event that runs past the end of a buffer is written: cut off, or continued from the
// start (loops, so that an event across the seam stays whole).
enum class Edge { Cut, Wrap };

// An exponentially decaying sine, e.g. one mode of a struck bar. Stops once 80 dB down.
struct Partial {
  float frequencyHz = 440;
  float amplitude = 1;
  float decaySeconds = 0.2f;     // time to fall by 1/e
  float attackSeconds = 0.001f;  // raised-cosine rise, avoids a click at the onset
  float phase = 0;               // radians
};
void AddPartial(std::vector<float>& out, size_t start, const Partial& partial, Edge edge = Edge::Cut);

// A sine whose pitch glides exponentially from `fromHz` to `toHz` over `seconds`; the level rises
// over `attackSeconds`, decays with `decaySeconds` and is faded to zero at the end.
struct Glide {
  float fromHz = 400;
  float toHz = 800;
  float seconds = 0.1f;
  float amplitude = 1;
  float attackSeconds = 0.002f;
  float decaySeconds = 0.05f;
  float vibratoHz = 0;     // optional warble of the pitch
  float vibratoDepth = 0;  // fraction of the frequency, e.g. 0.03
};
void AddGlide(std::vector<float>& out, size_t start, const Glide& glide, Edge edge = Edge::Cut);

// White noise through a band-pass, with a raised-cosine attack and an exponential decay.
struct NoiseBurst {
  float centreHz = 2000;
  float q = 1;
  float amplitude = 1;
  float attackSeconds = 0.0005f;
  float decaySeconds = 0.01f;
  float seconds = 0.05f;  // hard length; keep it several decays long
};
void AddNoiseBurst(std::vector<float>& out, size_t start, Noise& noise, const NoiseBurst& burst, Edge edge = Edge::Cut);

// A filter whose cutoff follows a slowly changing value; retuned every few samples so that the
// tangent in the tuning stays off the per-sample path.
class SweptFilter {
 public:
  explicit SweptFilter(float q) : _q(q), _filter(1000, q, kRate) {}
  FilterOutputs Process(float input, float cutoffHz) {
    if (_count++ % kRetuneInterval == 0) _filter.SetCutoff(cutoffHz, _q);
    return _filter.Process(input);
  }

 private:
  static constexpr unsigned kRetuneInterval = 32;
  float _q;
  unsigned _count = 0;
  StateVariableFilter _filter;
};

// A slow, irregular swell around 1, within 1 ± depth: three sines at unrelated rates, so that wind,
// rain or a stream never pulse at one beat. Each call advances it by one sample.
class Sway {
 public:
  Sway(float rateHz, float depth, float phase = 0);
  float Next();

 private:
  struct Rotor {
    double re, im, cosStep, sinStep, weight;
  };
  std::array<Rotor, 3> _rotors;
  double _depth;
};

// Calls `sampleAt(seconds)` once per sample, in order (it may keep state), for `seconds` of sound.
template <class SampleAt>
std::vector<float> Render(double seconds, SampleAt&& sampleAt) {
  std::vector<float> out(SampleCount(seconds));
  for (size_t i = 0; i < out.size(); ++i) out[i] = sampleAt(double(i) / kRate);
  return out;
}

// Turns `source` (loopLength samples plus a tail) into a seamless loop of loopLength samples:
// the tail is crossfaded over the start with equal power, so the last sample is followed by
// what the source itself would have played next.
std::vector<float> MakeSeamless(const std::vector<float>& source, size_t loopLength);

// A seamless loop of `loopSeconds` from a continuous generator (see Render): renders half a second
// more and crossfades it over the start. Modulation in the generator need not be periodic.
template <class SampleAt>
std::vector<float> RenderSeamless(double loopSeconds, SampleAt&& sampleAt) {
  constexpr double kCrossfadeSeconds = 0.5;
  return MakeSeamless(Render(loopSeconds + kCrossfadeSeconds, sampleAt), SampleCount(loopSeconds));
}

// The last step of every one-shot: raised-cosine fades at both ends (no click at start or stop),
// then the peak set to `peakDb` (dBFS, ≤ -3). Silence stays silent.
void FinishOneShot(std::vector<float>& samples, float peakDb, float fadeOutSeconds = 0.01f);
// Rounds off the rare peaks that stand far above a sound's body (clicks, crackles), so that it can
// sit as loud as a steady sound without them piercing: a level `kneeDb` over the RMS bends smoothly
// towards twice that level, which no peak passes; below the knee nothing changes.
void SoftenPeaks(std::vector<float>& samples, float kneeDb);
// The last step of every loop: scaled towards `rmsDb`, but never so far that the peak passes `peakDb`.
void FinishLoop(std::vector<float>& samples, float rmsDb, float peakDb);

}  // namespace vindra::synth
