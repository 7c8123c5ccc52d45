// Recipe of the domino clack: two hard, light wooden tiles meeting, bright and very short.
#include "toys/Game_39/DominoSounds.h"

#include "engine/audio/SynthTools.h"

namespace vindra {

namespace {

std::vector<float> DominoClack() {
  using namespace synth;
  Noise noise(0x39D);
  std::vector<float> out(SampleCount(0.09));
  AddNoiseBurst(out, 0, noise, {.centreHz = 3400, .q = 1.6f, .amplitude = 0.5f, .decaySeconds = 0.002f, .seconds = 0.012f});
  AddPartial(out, 0, {.frequencyHz = 2150, .amplitude = 0.5f, .decaySeconds = 0.009f});
  AddPartial(out, 0, {.frequencyHz = 1320, .amplitude = 0.4f, .decaySeconds = 0.014f});
  AddPartial(out, 0, {.frequencyHz = 3900, .amplitude = 0.15f, .decaySeconds = 0.004f});
  FinishOneShot(out, -10);
  return out;
}

}  // namespace

std::vector<ClipRecipe> DominoClips() { return {{"domino_clack", false, DominoClack}}; }

}  // namespace vindra
