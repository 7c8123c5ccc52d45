// The pop's recipe.
#include "toys/Game_34/BulbSounds.h"

#include "engine/audio/SynthTools.h"

namespace vindra {

namespace {

using namespace synth;

// The thin glass gives with a soft implosion thump and a snap, then a handful of small bright
// shards ring out and settle.
std::vector<float> BulbPop() {
  Noise noise(0xB01B);
  std::vector<float> out(SampleCount(0.7));
  AddGlide(out, 0, {.fromHz = 420, .toHz = 110, .seconds = 0.09f, .amplitude = 0.9f, .decaySeconds = 0.03f});
  AddNoiseBurst(out, 0, noise,
                {.centreHz = 2400, .q = 0.8f, .amplitude = 0.8f, .decaySeconds = 0.006f, .seconds = 0.04f});
  for (int i = 0; i < 18; ++i) {
    const float u = noise.Unit();
    const size_t at = SampleCount(0.02 + 0.35 * u * u);
    const float hz = 3000 * std::pow(2.3f, noise.Unit());
    const float level = noise.Range(0.12f, 0.35f) * (1 - 0.6f * u);
    AddPartial(out, at, {.frequencyHz = hz, .amplitude = level, .decaySeconds = noise.Range(0.015f, 0.06f),
                         .phase = noise.Range(0, kTwoPi)});
    AddNoiseBurst(out, at, noise, {.centreHz = hz, .amplitude = 0.2f * level, .decaySeconds = 0.001f, .seconds = 0.008f});
  }
  FinishOneShot(out, -7);
  return out;
}

}  // namespace

std::vector<ClipRecipe> BulbSounds() { return {{"bulb_pop", false, BulbPop}}; }

}  // namespace vindra
