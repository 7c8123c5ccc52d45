// Recipes of the pea pops: a falling "plip" with a wet, soft snap on top.
#include "toys/Game_71/PeaPopSounds.h"

#include "engine/audio/SynthTools.h"

namespace vindra {

namespace {

// Pitch scales the frequencies and leaves the timings alone: at 1.3 the main glide falls from 988
// to 338 Hz, still in 0.07 s. The seed sets the noise of the snap.
std::vector<float> PeaPop(float pitch, uint32_t seed) {
  using namespace synth;
  Noise noise(seed);
  std::vector<float> out(SampleCount(0.16));
  AddGlide(out, 0, {.fromHz = 760 * pitch, .toHz = 260 * pitch, .seconds = 0.07f, .amplitude = 1, .decaySeconds = 0.03f});
  AddGlide(out, SampleCount(0.004),
           {.fromHz = 1500 * pitch, .toHz = 900 * pitch, .seconds = 0.03f, .amplitude = 0.25f, .decaySeconds = 0.01f});
  AddNoiseBurst(out, 0, noise,
                {.centreHz = 2200 * pitch, .q = 1.4f, .amplitude = 0.45f, .decaySeconds = 0.004f, .seconds = 0.03f});
  FinishOneShot(out, -6);
  return out;
}

}  // namespace

std::vector<ClipRecipe> PeaPopClips() {
  // The lambdas bind pitch and seed, since a recipe's function is called without arguments.
  return {{"pea_pop", false, [] { return PeaPop(1.0f, 0x9EA1); }},
          {"pea_pop_high", false, [] { return PeaPop(1.3f, 0x9EA2); }}};
}

}  // namespace vindra
