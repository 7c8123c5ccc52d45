// Seamless nature loops for the sound mixer: rain, sea, river and fire.
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/SynthTools.h"
#include "toys/Kit/sounds/RecipeSynths.h"

namespace vindra::recipes {
namespace {

using namespace synth;
using synth::Edge;  // not the hull edge of the shatter kit

}  // namespace

// Steady rain: a soft band of noise with small drops, some of them plinking on leaves.
std::vector<float> Rain() {
  Noise noise(0x4A1);
  StateVariableFilter lowCut(400, 0.7f, kRate), highCut(3500, 0.7f, kRate);
  std::vector<float> out = RenderSeamless(6.0, [&](double t) {
    const float drift = 1 + 0.1f * std::sin(kTwoPi * 0.3f * float(t));
    return highCut.LowPass(lowCut.HighPass(noise.Signed())) * 0.25f * drift;
  });
  for (int i = 0; i < 300; ++i) {
    const size_t start = noise.Index(out.size());
    if (noise.Chance(0.8f)) {
      AddPartial(out, start,
                 {.frequencyHz = noise.Range(2500, 6000),
                  .amplitude = noise.Range(0.05f, 0.2f),
                  .decaySeconds = noise.Range(0.002f, 0.006f)},
                 Edge::Wrap);
    } else {
      const float from = noise.Range(1200, 1800);
      AddGlide(out, start,
               {.fromHz = from, .toHz = from * 2, .seconds = 0.02f, .amplitude = 0.2f, .decaySeconds = 0.008f},
               Edge::Wrap);
    }
  }
  FinishLoop(out, -24, -6);
  return out;
}

// Waves rolling in every five seconds: the wash brightens and swells as each one breaks.
std::vector<float> Sea() {
  Noise noise(0x5EA);
  SweptFilter wash(0.6f);
  StateVariableFilter foam(2500, 0.5f, kRate);
  constexpr float kWaveSeconds = 5;
  std::vector<float> out = RenderSeamless(10.0, [&](double t) {
    const float phase = std::fmod(float(t), kWaveSeconds) / kWaveSeconds;
    const float swell = std::pow(RaisedCosine(phase < 0.6f ? phase / 0.6f : (1 - phase) / 0.4f), 2.0f);
    const float body = wash.Process(noise.Signed(), 300 + 1500 * swell).low * (0.25f + 0.75f * swell);
    return body + foam.BandPass(noise.Signed()) * 0.15f * swell * swell * swell;
  });
  FinishLoop(out, -22, -6);
  return out;
}

// A brook: a steady murmur with many small bubbles babbling over it.
std::vector<float> River() {
  Noise noise(0x41E4);
  StateVariableFilter murmur(700, 0.6f, kRate), rumble(250, 0.7f, kRate);
  std::vector<float> out = RenderSeamless(
      6.0, [&](double) { return murmur.BandPass(noise.Signed()) * 0.6f + rumble.LowPass(noise.Signed()) * 0.4f; });
  for (int i = 0; i < 240; ++i) {
    const float from = noise.Range(250, 700);
    const size_t start = noise.Index(out.size());
    AddGlide(out, start,
             {.fromHz = from,
              .toHz = from * noise.Range(1.4f, 2.2f),
              .seconds = noise.Range(0.015f, 0.04f),
              .amplitude = noise.Range(0.05f, 0.15f),
              .decaySeconds = 0.012f},
             Edge::Wrap);
  }
  FinishLoop(out, -23, -6);
  return out;
}

// A campfire: a low flickering roar, a little hiss, crackles and the odd pop of a log.
std::vector<float> Fire() {
  Noise noise(0xF14E);
  StateVariableFilter roar(180, 0.7f, kRate), hiss(2500, 0.5f, kRate);
  std::vector<float> out = RenderSeamless(6.0, [&](double t) {
    const float flicker =
        0.8f + 0.12f * std::sin(kTwoPi * 0.5f * float(t)) + 0.08f * std::sin(kTwoPi * 1.3f * float(t));
    return roar.LowPass(noise.Signed()) * flicker + hiss.BandPass(noise.Signed()) * 0.08f;
  });
  for (int i = 0; i < 70; ++i) {
    const size_t start = noise.Index(out.size());
    AddNoiseBurst(out, start, noise,
                  {.centreHz = noise.Range(1500, 5000),
                   .amplitude = noise.Range(0.2f, 1.0f),
                   .attackSeconds = 0.0002f,
                   .decaySeconds = noise.Range(0.0005f, 0.002f),
                   .seconds = 0.01f},
                  Edge::Wrap);
  }
  for (int i = 0; i < 10; ++i) {
    const size_t start = noise.Index(out.size());
    AddPartial(out, start, {.frequencyHz = noise.Range(600, 1200), .amplitude = 0.3f, .decaySeconds = 0.01f},
               Edge::Wrap);
    AddNoiseBurst(out, start, noise, {.centreHz = 800, .amplitude = 0.4f, .decaySeconds = 0.004f, .seconds = 0.02f},
                  Edge::Wrap);
  }
  FinishLoop(out, -24, -6);
  return out;
}

}  // namespace vindra::recipes
