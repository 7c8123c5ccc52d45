// Breaking, cutting and moving: cracks, shatters, a knife slice, a whoosh and a squish.
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/SynthTools.h"
#include "toys/Kit/sounds/RecipeSynths.h"

namespace vindra::recipes {
namespace {

using namespace synth;
using synth::Edge;  // not the hull edge of the shatter kit


// A breaking object: one impact, then shards that ring briefly, dense at first and thinning out.
struct ShardSettings {
  uint64_t seed = 0;
  double seconds = 1;
  int count = 40;
  float minHz = 2000, maxHz = 6000;  // shard ring, log-uniform
  float minDecay = 0.02f, maxDecay = 0.08f;
  float spreadSeconds = 0.6f;  // when the last shard lands
  float impactHz = 3000;
  float impactDecay = 0.02f;
  float bodyHz = 0;  // a low knock of the whole object; 0 for none
};

std::vector<float> Shards(const ShardSettings& s) {
  Noise noise(s.seed);
  std::vector<float> out(SampleCount(s.seconds));
  AddNoiseBurst(out, 0, noise,
                {.centreHz = s.impactHz, .q = 0.7f, .amplitude = 1, .decaySeconds = s.impactDecay, .seconds = 0.15f});
  if (s.bodyHz > 0) AddPartial(out, 0, {.frequencyHz = s.bodyHz, .amplitude = 0.6f, .decaySeconds = 0.04f});
  for (int i = 0; i < s.count; ++i) {
    const float u = noise.Unit();
    const float landing = s.spreadSeconds * u * u;
    const size_t start = SampleCount(landing);
    const float frequency = s.minHz * std::pow(s.maxHz / s.minHz, noise.Unit());
    const float level = noise.Range(0.2f, 0.6f) * (1.0f - 0.5f * landing / s.spreadSeconds);
    AddPartial(out, start,
               {.frequencyHz = frequency,
                .amplitude = level,
                .decaySeconds = noise.Range(s.minDecay, s.maxDecay),
                .phase = noise.Range(0, kTwoPi)});
    AddNoiseBurst(out, start, noise,
                  {.centreHz = frequency * 1.2f, .amplitude = 0.3f * level, .decaySeconds = 0.001f, .seconds = 0.01f});
  }
  return out;
}

}  // namespace

// Glass starting to give: a few sharp micro-cracks and a faint ring.
std::vector<float> Crack() {
  Noise noise(0xC4AC);
  std::vector<float> out(SampleCount(0.3));
  float at = 0;
  for (int i = 0; i < 6; ++i) {
    AddNoiseBurst(out, SampleCount(at), noise,
                  {.centreHz = noise.Range(2500, 5000),
                   .q = 1.5f,
                   .amplitude = noise.Range(0.4f, 1.0f),
                   .decaySeconds = noise.Range(0.0015f, 0.004f),
                   .seconds = 0.03f});
    at += noise.Range(0.008f, 0.03f);
  }
  AddPartial(out, 0, {.frequencyHz = 3100, .amplitude = 0.15f, .decaySeconds = 0.05f});
  FinishOneShot(out, -6);
  return out;
}

std::vector<float> GlassShatter() {
  std::vector<float> out = Shards({.seed = 0x6A55,
                                   .seconds = 1.1,
                                   .count = 40,
                                   .minHz = 2200,
                                   .maxHz = 5500,
                                   .minDecay = 0.02f,
                                   .maxDecay = 0.09f,
                                   .spreadSeconds = 0.7f,
                                   .impactHz = 3500,
                                   .impactDecay = 0.02f});
  FinishOneShot(out, -7);
  return out;
}

// Lower, shorter-ringing pieces than glass and a knock of the plate itself.
std::vector<float> PorcelainShatter() {
  std::vector<float> out = Shards({.seed = 0x9042,
                                   .seconds = 0.9,
                                   .count = 55,
                                   .minHz = 1200,
                                   .maxHz = 3800,
                                   .minDecay = 0.008f,
                                   .maxDecay = 0.04f,
                                   .spreadSeconds = 0.5f,
                                   .impactHz = 1800,
                                   .impactDecay = 0.03f,
                                   .bodyHz = 150});
  FinishOneShot(out, -6);
  return out;
}

// A blade gliding through something soft, ending with a light tap on the board.
std::vector<float> KnifeSlice() {
  Noise noise(0x4A1F);
  SweptFilter hiss(0.9f);
  SweptFilter grain(0.7f);
  StateVariableFilter soften(6000, 0.7f, kRate);
  constexpr float kCutSeconds = 0.27f;
  std::vector<float> out = Render(0.4, [&](double t) {
    const float progress = float(t) / kCutSeconds;
    const float level = progress < 1 ? RaisedCosine(progress * 2.5f) * RaisedCosine((1 - progress) * 8) : 0;
    const float texture = 0.6f + 4.0f * std::fabs(grain.Process(noise.Signed(), 30).low);
    return soften.LowPass(hiss.Process(noise.Signed(), 1800 + 1700 * progress).band) * level * texture;
  });
  AddNoiseBurst(out, SampleCount(kCutSeconds), noise,
                {.centreHz = 900, .amplitude = 0.3f, .decaySeconds = 0.01f, .seconds = 0.06f});
  AddPartial(out, SampleCount(kCutSeconds), {.frequencyHz = 420, .amplitude = 0.2f, .decaySeconds = 0.015f});
  FinishOneShot(out, -8);
  return out;
}

// Air rushing past: band-passed noise rising and falling in pitch and level together.
std::vector<float> Whoosh() {
  Noise noise(0x3005);
  SweptFilter band(1.2f);
  constexpr double kSeconds = 0.5;
  std::vector<float> out = Render(kSeconds, [&](double t) {
    const float progress = float(t / kSeconds);
    const float swell = std::sin(std::numbers::pi_v<float> * progress);
    return band.Process(noise.Signed(), 350 + 1100 * swell).band * swell * swell;
  });
  FinishOneShot(out, -7);
  return out;
}

// Slime squeezed once: a wet, wobbling low-pass swell with two small bubbles.
std::vector<float> Squish() {
  Noise noise(0x5015);
  SweptFilter body(2.5f);
  constexpr double kSeconds = 0.35;
  std::vector<float> out = Render(kSeconds, [&](double t) {
    const float progress = float(t / kSeconds);
    const float swell = RaisedCosine(progress * 8) * std::exp(-4 * progress);
    const float wobble = 1 + 0.3f * std::sin(kTwoPi * 25 * float(t));
    return body.Process(noise.Signed(), (400 + 1000 * swell) * wobble).low * swell;
  });
  AddGlide(out, SampleCount(0.05),
           {.fromHz = 200, .toHz = 450, .seconds = 0.04f, .amplitude = 0.3f, .decaySeconds = 0.02f});
  AddGlide(out, SampleCount(0.12),
           {.fromHz = 240, .toHz = 520, .seconds = 0.035f, .amplitude = 0.2f, .decaySeconds = 0.015f});
  FinishOneShot(out, -6);
  return out;
}

}  // namespace vindra::recipes
