// Tones, noise bursts, envelopes and finishing steps for the clip recipes.
#include "engine/audio/SynthTools.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

namespace vindra::synth {
namespace {

// Builds clips by adding events into a sample buffer and then finishing the whole. AddPartial,
// AddGlide and AddNoiseBurst mix on top of what is there, through Write, which wraps or cuts at
// the end of the buffer. A one-shot ends with FinishOneShot; a loop can go through MakeSeamless
// and SoftenPeaks, with FinishLoop last because it sets the final level.
constexpr double kTwoPiPrecise = 2.0 * std::numbers::pi;  // phases accumulate over long clips
constexpr float kSilentLevel = 1e-4f;  // -80 dB: where a decaying event is dropped

// Adds `value` at `start + i`, wrapping or cutting at the buffer end; false once nothing more fits.
bool Write(std::vector<float>& out, size_t start, size_t i, float value, Edge edge) {
  // In a buffer of 100, start 90 and i 15 give index 105: Wrap adds at 5, Cut stops. An empty
  // buffer is refused before the modulo, which would divide by zero.
  size_t index = start + i;
  if (index >= out.size()) {
    if (edge == Edge::Cut || out.empty()) return false;
    index %= out.size();
  }
  out[index] += value;
  return true;
}

float AttackGain(size_t i, float attackSeconds) {
  const float attack = attackSeconds * kRate;
  // An attack of one sample or less starts at full gain, which also avoids dividing by zero.
  return attack <= 1.0f ? 1.0f : RaisedCosine(float(i) / attack);
}

// The per-sample factor of an exponential decay with time constant `seconds`.
double DecayFactor(float seconds) { return std::exp(-1.0 / (std::max(seconds, 1e-5f) * kRate)); }

void FadeEdges(std::vector<float>& samples, float inSeconds, float outSeconds) {
  const size_t fadeIn = std::min(SampleCount(inSeconds), samples.size());
  const size_t fadeOut = std::min(SampleCount(outSeconds), samples.size());
  for (size_t i = 0; i < fadeIn; ++i) samples[i] *= RaisedCosine(float(i) / float(fadeIn));
  // Both fades reach zero at the outermost sample. In a short clip they may overlap, and their
  // gains then multiply.
  for (size_t i = 0; i < fadeOut; ++i) samples[samples.size() - 1 - i] *= RaisedCosine(float(i) / float(fadeOut));
}

float Peak(const std::vector<float>& samples) {
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  return peak;
}

float Rms(const std::vector<float>& samples) {
  double sumSquares = 0;
  for (float s : samples) sumSquares += double(s) * s;
  return float(std::sqrt(sumSquares / double(samples.size())));
}

void Scale(std::vector<float>& samples, float gain) {
  for (float& s : samples) s *= gain;
}

}  // namespace

size_t SampleCount(double seconds) { return size_t(std::max(0.0, std::round(seconds * kRate))); }

// Amplitude decibels: 0 gives 1, -6 about 0.5 and -20 gives 0.1.
float DbToGain(float db) { return std::pow(10.0f, db / 20.0f); }

// An S-curve from 0 to 1 that is flat at both ends, so fades start and stop without a corner; x =
// 0.25 gives about 0.15.
float RaisedCosine(float x) { return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * std::clamp(x, 0.0f, 1.0f)); }

void AddPartial(std::vector<float>& out, size_t start, const Partial& partial, Edge edge) {
  // A rotating phasor instead of sin() per sample: long tones stay cheap.
  const double step = kTwoPiPrecise * partial.frequencyHz / kRate;
  const double cosStep = std::cos(step), sinStep = std::sin(step);
  double re = std::cos(partial.phase), im = std::sin(partial.phase);
  const double decay = DecayFactor(partial.decaySeconds);
  double level = partial.amplitude;
  // With 1000 samples and start 900, Cut has room for 100 and Wrap for one full lap of 1000. A
  // start past the end leaves no room instead of underflowing.
  const size_t limit = edge == Edge::Wrap ? out.size() : out.size() - std::min(start, out.size());
  for (size_t i = 0; i < limit && std::abs(level) > kSilentLevel; ++i) {
    Write(out, start, i, float(level * im) * AttackGain(i, partial.attackSeconds), edge);
    // Turns the phasor by one step. Both lines need the old `re`, hence the temporary.
    const double nextRe = re * cosStep - im * sinStep;
    im = re * sinStep + im * cosStep;
    re = nextRe;
    level *= decay;
  }
}

void AddGlide(std::vector<float>& out, size_t start, const Glide& glide, Edge edge) {
  const size_t length = SampleCount(glide.seconds);
  const size_t release = std::min(length / 4, SampleCount(0.004));
  // A constant ratio per sample makes the pitch glide evenly to the ear: 440 to 880 Hz passes
  // about 622 Hz halfway.
  const double frequencyStep = std::pow(double(glide.toHz) / glide.fromHz, 1.0 / double(std::max<size_t>(length, 1)));
  const double decay = DecayFactor(glide.decaySeconds);
  double phase = 0, level = glide.amplitude, frequency = glide.fromHz;
  for (size_t i = 0; i < length; ++i) {
    const double t = double(i) / kRate;
    const double wobble =
        glide.vibratoDepth > 0 ? 1.0 + glide.vibratoDepth * std::sin(kTwoPiPrecise * glide.vibratoHz * t) : 1.0;
    // The phase is summed step by step, since computing it from time × a changing frequency would
    // make it jump.
    phase += kTwoPiPrecise * frequency * wobble / kRate;
    frequency *= frequencyStep;
    // Fades the last samples so that a tone still sounding does not end in a click. With length 16
    // and release 4, the gain falls from about 0.90 at i = 12 to 0.10 at i = 15.
    const float tailGain = i + release >= length ? RaisedCosine(float(length - i) / float(release + 1)) : 1.0f;
    const float value = float(level * std::sin(phase)) * AttackGain(i, glide.attackSeconds) * tailGain;
    if (!Write(out, start, i, value, edge)) return;
    level *= decay;
  }
}

// Draws one value from the caller's generator per sample, so changing a burst's length, level or
// decay also changes the noise of later bursts that share the generator.
void AddNoiseBurst(std::vector<float>& out, size_t start, Noise& noise, const NoiseBurst& burst, Edge edge) {
  StateVariableFilter filter(burst.centreHz, burst.q, kRate);
  const size_t length = SampleCount(burst.seconds);
  const double decay = DecayFactor(burst.decaySeconds);
  double level = burst.amplitude;
  for (size_t i = 0; i < length && level > kSilentLevel; ++i) {
    const float value = filter.BandPass(noise.Signed()) * float(level) * AttackGain(i, burst.attackSeconds);
    if (!Write(out, start, i, value, edge)) return;
    level *= decay;
  }
}

Sway::Sway(float rateHz, float depth, float phase) : _depth(depth) {
  // Ratios near no simple fraction, weights that sum to 1.
  constexpr double kRatios[] = {1.0, 1.618034, 2.718282}, kWeights[] = {0.5, 0.3, 0.2}, kPhases[] = {0, 2.1, 4.2};
  // As the weights sum to 1, the sway stays within 1 ± depth: a depth of 0.2 gives 0.8 to 1.2.
  for (size_t i = 0; i < _rotors.size(); ++i) {
    const double step = kTwoPiPrecise * rateHz * kRatios[i] / kRate, start = phase + kPhases[i];
    _rotors[i] = {std::cos(start), std::sin(start), std::cos(step), std::sin(step), kWeights[i]};
  }
}

float Sway::Next() {
  double sum = 0;
  for (Rotor& r : _rotors) {
    sum += r.weight * r.im;
    const double re = r.re * r.cosStep - r.im * r.sinStep;
    r.im = r.re * r.sinStep + r.im * r.cosStep;
    r.re = re;
  }
  return float(1.0 + _depth * sum);
}

std::vector<float> MakeSeamless(const std::vector<float>& source, size_t loopLength) {
  assert(source.size() > loopLength && "MakeSeamless needs a tail after the loop to crossfade over its start");
  const size_t fade = std::min(source.size() - loopLength, loopLength);
  std::vector<float> loop(source.begin(), source.begin() + std::ptrdiff_t(loopLength));
  for (size_t i = 0; i < fade; ++i) {
    const float angle = std::numbers::pi_v<float> * 0.5f * float(i) / float(fade);
    // At i = 0 this is exactly the sample that followed the loop's last one, so the jump back is
    // continuous. The squares of the two gains sum to 1, which keeps the loudness of noise steady;
    // halfway both are about 0.71.
    loop[i] = source[loopLength + i] * std::cos(angle) + source[i] * std::sin(angle);
  }
  return loop;
}

void FinishOneShot(std::vector<float>& samples, float peakDb, float fadeOutSeconds) {
  assert(peakDb <= -3.0f && "clips stay gentle: peaks at -3 dBFS at most");
  // Fades before measuring, so that a peak softened by the fade does not hold the clip below its
  // target.
  FadeEdges(samples, 0.0005f, fadeOutSeconds);
  if (const float peak = Peak(samples); peak > 0) Scale(samples, DbToGain(peakDb) / peak);
}

void SoftenPeaks(std::vector<float>& samples, float kneeDb) {
  const float knee = Rms(samples) * DbToGain(kneeDb);
  // A silent clip has no level to work from, and the division by the knee below would fail.
  if (knee <= 0) return;
  for (float& s : samples)
    if (const float level = std::abs(s); level > knee)
      s = std::copysign(knee + knee * std::tanh((level - knee) / knee), s);
}

void FinishLoop(std::vector<float>& samples, float rmsDb, float peakDb) {
  assert(peakDb <= -3.0f && "clips stay gentle: peaks at -3 dBFS at most");
  const float peak = Peak(samples);
  // Takes the smaller gain, so the peak limit wins. With RMS 0.1 and peak 0.5, targets of -20 and
  // -12 dB ask for 1.0 and about 0.5, and 0.5 is used. A peak above zero also means that neither
  // division is by zero.
  if (peak > 0) Scale(samples, std::min(DbToGain(rmsDb) / Rms(samples), DbToGain(peakDb) / peak));
}

}  // namespace vindra::synth
