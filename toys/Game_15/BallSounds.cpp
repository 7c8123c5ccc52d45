// Small steel sounds kept soft: a bright tick of two balls meeting, and a hollow drop.
#include "toys/Game_15/BallSounds.h"

#include "engine/audio/SynthTools.h"

namespace vindra {
namespace {

using namespace synth;

// Two steel balls: a short, high, slightly inharmonic ring over a tiny tap of noise.
std::vector<float> SteelKnock() {
  Noise noise(0xB411);
  std::vector<float> out(SampleCount(0.16));
  AddPartial(out, 0, {.frequencyHz = 3150, .amplitude = 0.55f, .decaySeconds = 0.022f});
  AddPartial(out, 0, {.frequencyHz = 4870, .amplitude = 0.25f, .decaySeconds = 0.012f});
  AddPartial(out, 0, {.frequencyHz = 1320, .amplitude = 0.3f, .decaySeconds = 0.015f});
  AddNoiseBurst(out, 0, noise, {.centreHz = 5200, .q = 0.9f, .amplitude = 0.3f, .decaySeconds = 0.0015f, .seconds = 0.01f});
  FinishOneShot(out, -10);
  return out;
}

// A ball rolling over a hole's lip and down into it: a low, hollow knock that sinks in pitch,
// with a short rattle as it settles.
std::vector<float> HoleDrop() {
  Noise noise(0xD409);
  std::vector<float> out(SampleCount(0.42));
  AddGlide(out, 0, {.fromHz = 340, .toHz = 210, .seconds = 0.16f, .amplitude = 0.9f, .decaySeconds = 0.05f});
  AddPartial(out, 0, {.frequencyHz = 1150, .amplitude = 0.2f, .decaySeconds = 0.02f});
  AddNoiseBurst(out, 0, noise, {.centreHz = 900, .q = 1.1f, .amplitude = 0.35f, .decaySeconds = 0.01f, .seconds = 0.05f});
  for (int i = 0; i < 3; ++i) {
    const size_t at = SampleCount(0.12 + 0.07 * i);
    const float level = 0.35f / static_cast<float>(i + 1);
    AddGlide(out, at, {.fromHz = 260, .toHz = 230, .seconds = 0.06f, .amplitude = level, .decaySeconds = 0.02f});
  }
  FinishOneShot(out, -8);
  return out;
}

}  // namespace

std::vector<ClipRecipe> BallSounds() { return {{"ball_knock", false, SteelKnock}, {"ball_drop", false, HoleDrop}}; }

}  // namespace vindra
