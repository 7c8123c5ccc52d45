// Seamless loops made of small events: birdsong, crickets under the stars, typing, slime.
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/SynthTools.h"
#include "toys/Kit/sounds/RecipeSynths.h"

namespace vindra::recipes {
namespace {

using namespace synth;
using synth::Edge;  // not the hull edge of the shatter kit


// Quiet low-passed noise under the events, so that the loop never drops to digital silence.
std::vector<float> AirBed(double seconds, uint64_t seed, float cutoffHz, float level) {
  Noise noise(seed);
  StateVariableFilter filter(cutoffHz, 0.5f, kRate);
  return RenderSeamless(seconds, [&](double t) {
    const float drift = 1 + 0.3f * std::sin(kTwoPi * 0.2f * float(t));
    return filter.LowPass(noise.Signed()) * level * drift;
  });
}

// A cricket: pulse trains of `pulses` short tones, repeated `chirps` times per loop exactly.
void AddCricket(std::vector<float>& loop, float carrierHz, int chirps, int pulses, float level, float offsetSeconds) {
  const size_t period = loop.size() / size_t(chirps);
  for (int chirp = 0; chirp < chirps; ++chirp) {
    for (int pulse = 0; pulse < pulses; ++pulse) {
      const size_t start = SampleCount(offsetSeconds + 0.033 * pulse) + period * size_t(chirp);
      AddGlide(loop, start,
               {.fromHz = carrierHz,
                .toHz = carrierHz * 0.99f,
                .seconds = 0.018f,
                .amplitude = level,
                .attackSeconds = 0.004f,
                .decaySeconds = 0.01f},
               Edge::Wrap);
    }
  }
}

}  // namespace

// Morning birds: short phrases of quick chirps, far apart, and a slower whistler now and then.
std::vector<float> Birds() {
  Noise noise(0xB14D);
  std::vector<float> out = AirBed(8.0, 0xB14E, 1200, 0.03f);
  for (int phrase = 0; phrase < 7; ++phrase) {
    size_t start = noise.Index(out.size());
    const int chirps = 2 + int(noise.Unit() * 4);
    const float pitch = noise.Range(2600, 4200);
    for (int i = 0; i < chirps; ++i) {
      AddGlide(out, start,
               {.fromHz = pitch,
                .toHz = pitch * noise.Range(0.7f, 1.4f),
                .seconds = noise.Range(0.05f, 0.11f),
                .amplitude = noise.Range(0.3f, 0.6f),
                .decaySeconds = 0.05f,
                .vibratoHz = 40,
                .vibratoDepth = 0.02f},
               Edge::Wrap);
      start += SampleCount(noise.Range(0.08f, 0.14f));
    }
  }
  for (int call = 0; call < 3; ++call) {
    const size_t start = noise.Index(out.size());
    AddGlide(out, start,
             {.fromHz = 1800,
              .toHz = 2400,
              .seconds = 0.25f,
              .amplitude = 0.3f,
              .attackSeconds = 0.02f,
              .decaySeconds = 0.2f,
              .vibratoHz = 6,
              .vibratoDepth = 0.04f},
             Edge::Wrap);
  }
  FinishLoop(out, -26, -8);
  return out;
}

// A still night: soft wind, two crickets at different distances and a rare faint twinkle.
std::vector<float> NightStars() {
  Noise noise(0x57A4);
  std::vector<float> out = AirBed(8.0, 0x57A5, 400, 0.15f);
  AddCricket(out, 4200, 14, 3, 0.25f, 0.0f);
  AddCricket(out, 3800, 11, 4, 0.12f, 0.21f);
  constexpr float kTwinkleHz[] = {1760, 1975.5f, 2637, 2960};  // A6 B6 E7 F#7: pentatonic, consonant in any order
  for (float frequency : kTwinkleHz) {
    const size_t start = noise.Index(out.size());
    AddPartial(out, start, {.frequencyHz = frequency, .amplitude = 0.05f, .decaySeconds = 0.4f, .attackSeconds = 0.01f},
               Edge::Wrap);
  }
  FinishLoop(out, -28, -9);
  return out;
}

// Someone typing at an easy pace: words of keys, each with a press and a softer release, then a space.
std::vector<float> KeyboardTyping() {
  constexpr double kSeconds = 6.0;
  Noise noise(0x4EB0);
  std::vector<float> out = AirBed(kSeconds, 0x4EB1, 800, 0.01f);
  const auto addKey = [&](double at, float level, float bodyHz) {
    const size_t start = SampleCount(at);
    AddNoiseBurst(out, start, noise,
                  {.centreHz = 3000, .q = 0.8f, .amplitude = level, .decaySeconds = 0.0012f, .seconds = 0.01f},
                  Edge::Wrap);
    AddPartial(out, start, {.frequencyHz = bodyHz, .amplitude = 0.35f * level, .decaySeconds = 0.012f}, Edge::Wrap);
    AddPartial(out, start, {.frequencyHz = 1900, .amplitude = 0.1f * level, .decaySeconds = 0.004f}, Edge::Wrap);
  };
  double at = 0.05;
  while (at < kSeconds - 0.3) {
    for (int key = 3 + int(noise.Unit() * 5); key > 0; --key) {
      const float level = noise.Range(0.5f, 0.9f);
      const float bodyHz = noise.Range(280, 380);
      addKey(at, level, bodyHz);
      addKey(at + noise.Range(0.07f, 0.1f), level * 0.4f, bodyHz * 1.1f);
      at += noise.Range(0.09f, 0.16f);
    }
    addKey(at, 0.7f, 180);
    at += noise.Range(0.25f, 0.5f);
  }
  FinishLoop(out, -27, -8);
  return out;
}

// Slime worked in the hands: a wet, resonant wobble with small bubbles squeezed out.
std::vector<float> SquishLoop() {
  Noise noise(0x5A15);
  SweptFilter body(3.0f);
  constexpr float kSeconds = 3;
  std::vector<float> out = RenderSeamless(kSeconds, [&](double t) {
    const float cycle = kTwoPi * float(t) / kSeconds;  // whole cycles per loop keep the motion periodic
    const float squeeze =
        0.5f + 0.25f * std::sin(3 * cycle) + 0.15f * std::sin(5 * cycle + 1) + 0.1f * std::sin(8 * cycle + 2);
    return body.Process(noise.Signed(), 350 + 950 * squeeze).low * (0.3f + 0.7f * squeeze);
  });
  for (int i = 0; i < 18; ++i) {
    const float from = noise.Range(180, 400);
    const size_t start = noise.Index(out.size());
    AddGlide(out, start,
             {.fromHz = from, .toHz = from * 1.8f, .seconds = 0.03f, .amplitude = 0.2f, .decaySeconds = 0.015f},
             Edge::Wrap);
  }
  FinishLoop(out, -22, -6);
  return out;
}

}  // namespace vindra::recipes
