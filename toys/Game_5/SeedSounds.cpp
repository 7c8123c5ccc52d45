// Synthesis of the pluck and the click.
#include "toys/Game_5/SeedSounds.h"

#include "engine/audio/SynthTools.h"

namespace vindra {

namespace {

using namespace synth;

// A seed coming out of juicy flesh: a rising "plip" with a moist smack at its start.
std::vector<float> SeedPluck() {
  Noise noise(0x5EED);
  std::vector<float> out(SampleCount(0.16));
  AddNoiseBurst(out, 0, noise, {.centreHz = 1400, .q = 1.6f, .amplitude = 0.55f, .decaySeconds = 0.006f, .seconds = 0.03f});
  AddGlide(out, SampleCount(0.004),
           {.fromHz = 420, .toHz = 980, .seconds = 0.07f, .amplitude = 0.85f, .attackSeconds = 0.003f, .decaySeconds = 0.03f});
  AddPartial(out, SampleCount(0.01), {.frequencyHz = 1960, .amplitude = 0.12f, .decaySeconds = 0.015f});
  FinishOneShot(out, -8, 0.02f);
  return out;
}

// Two plastic jaws meeting: a short, bright tick over a hollow knock.
std::vector<float> JawSnap() {
  Noise noise(0x5AA9);
  std::vector<float> out(SampleCount(0.1));
  AddNoiseBurst(out, 0, noise, {.centreHz = 5200, .q = 1.2f, .amplitude = 0.5f, .decaySeconds = 0.0018f, .seconds = 0.01f});
  AddPartial(out, 0, {.frequencyHz = 2900, .amplitude = 0.35f, .decaySeconds = 0.006f});
  AddPartial(out, 0, {.frequencyHz = 760, .amplitude = 0.45f, .decaySeconds = 0.014f});
  FinishOneShot(out, -12, 0.01f);
  return out;
}

}  // namespace

std::vector<ClipRecipe> SeedSounds() { return {{"seed_pluck", false, SeedPluck}, {"jaw_snap", false, JawSnap}}; }

}  // namespace vindra
