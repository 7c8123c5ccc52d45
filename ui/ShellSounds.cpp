// The shell's sound recipes.
#include "ui/ShellSounds.h"

#include "engine/audio/SynthTools.h"

namespace vindra {
namespace {

using namespace synth;

// A soap bubble bursting: a small rising "bloop" and the tick of the film breaking.
std::vector<float> BubblePop() {
  Noise noise(0xB0B);
  std::vector<float> out(SampleCount(0.12));
  AddGlide(out, 0, {.fromHz = 600, .toHz = 1400, .seconds = 0.08f, .amplitude = 1, .decaySeconds = 0.025f});
  AddNoiseBurst(out, 0, noise,
                {.centreHz = 2500, .q = 2, .amplitude = 0.25f, .decaySeconds = 0.003f, .seconds = 0.02f});
  FinishOneShot(out, -6);
  return out;
}

}  // namespace

std::vector<ClipRecipe> ShellSounds() { return {{"bubble_pop", false, BubblePop}}; }

}  // namespace vindra
