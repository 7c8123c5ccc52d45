// Recipes of the chop and the finish chime.
#include "toys/Game_41/FruitSounds.h"

#include "engine/audio/SynthTools.h"

namespace vindra {

namespace {

using namespace synth;

// A knife through something crisp and wet: a bright crunch, a short squelch, then the blade's
// knock on the wooden board.
std::vector<float> FruitChop() {
  Noise noise(0xF2A17);
  std::vector<float> out(SampleCount(0.3));
  AddNoiseBurst(out, 0, noise,
                {.centreHz = 2600, .q = 0.9f, .amplitude = 0.55f, .attackSeconds = 0.002f, .decaySeconds = 0.018f,
                 .seconds = 0.08f});
  AddNoiseBurst(out, SampleCount(0.006), noise,
                {.centreHz = 900, .q = 1.6f, .amplitude = 0.5f, .attackSeconds = 0.004f, .decaySeconds = 0.03f,
                 .seconds = 0.12f});
  AddGlide(out, SampleCount(0.01),
           {.fromHz = 520, .toHz = 260, .seconds = 0.05f, .amplitude = 0.22f, .decaySeconds = 0.02f});
  const size_t knock = SampleCount(0.035);
  AddPartial(out, knock, {.frequencyHz = 170, .amplitude = 0.8f, .decaySeconds = 0.035f});
  AddPartial(out, knock, {.frequencyHz = 410, .amplitude = 0.35f, .decaySeconds = 0.02f});
  AddNoiseBurst(out, knock, noise, {.centreHz = 1400, .amplitude = 0.3f, .decaySeconds = 0.004f, .seconds = 0.02f});
  FinishOneShot(out, -6);
  return out;
}

// Two soft wooden-bar notes rising a fifth: done, and here comes the next one.
std::vector<float> FruitDone() {
  std::vector<float> out(SampleCount(0.9));
  const auto addBar = [&](size_t start, float hz, float level) {
    AddPartial(out, start, {.frequencyHz = hz, .amplitude = level, .decaySeconds = 0.28f, .attackSeconds = 0.003f});
    AddPartial(out, start, {.frequencyHz = hz * 3.9f, .amplitude = 0.18f * level, .decaySeconds = 0.05f});
    AddPartial(out, start, {.frequencyHz = hz * 2.0f, .amplitude = 0.12f * level, .decaySeconds = 0.12f});
  };
  addBar(0, 784, 0.8f);                  // G5
  addBar(SampleCount(0.13), 1175, 1.0f);  // D6
  FinishOneShot(out, -8);
  return out;
}

}  // namespace

std::vector<ClipRecipe> FruitSounds() { return {{"fruit_chop", false, FruitChop}, {"fruit_done", false, FruitDone}}; }

}  // namespace vindra
