// A petal coming loose: a tiny soft snap of its base and a papery rustle.
#include "toys/Game_28/FlowerSounds.h"

#include "engine/audio/SynthTools.h"

namespace vindra {
namespace {

using namespace synth;

std::vector<float> PetalPluck() {
  Noise noise(0x9E7A);
  std::vector<float> out(SampleCount(0.3));
  AddNoiseBurst(out, 0, noise, {.centreHz = 2600, .q = 1.4f, .amplitude = 0.5f, .decaySeconds = 0.004f, .seconds = 0.02f});
  AddPartial(out, 0, {.frequencyHz = 980, .amplitude = 0.35f, .decaySeconds = 0.012f});
  AddNoiseBurst(out, SampleCount(0.015), noise,
                {.centreHz = 5200, .q = 0.7f, .amplitude = 0.22f, .attackSeconds = 0.02f, .decaySeconds = 0.06f,
                 .seconds = 0.25f});
  FinishOneShot(out, -9);
  return out;
}

}  // namespace

std::vector<ClipRecipe> FlowerSounds() { return {{"petal_pluck", false, PetalPluck}}; }

}  // namespace vindra
