// Recipe of the bin's chime: a papery tap on the rim, then two bell-like notes a fifth apart.
#include "toys/Game_33/TrashSounds.h"

#include "engine/audio/SynthTools.h"

namespace vindra {

namespace {

std::vector<float> BinChime() {
  using namespace synth;
  Noise noise(0x33B);
  std::vector<float> out(SampleCount(0.8));
  AddNoiseBurst(out, 0, noise, {.centreHz = 1800, .q = 0.9f, .amplitude = 0.35f, .decaySeconds = 0.006f, .seconds = 0.03f});
  const auto bell = [&](size_t start, float hz, float level) {
    AddPartial(out, start, {.frequencyHz = hz, .amplitude = level, .decaySeconds = 0.22f, .attackSeconds = 0.003f});
    AddPartial(out, start, {.frequencyHz = hz * 2.01f, .amplitude = 0.25f * level, .decaySeconds = 0.1f});
    AddPartial(out, start, {.frequencyHz = hz * 3.02f, .amplitude = 0.08f * level, .decaySeconds = 0.05f});
  };
  bell(SampleCount(0.01), 880, 0.7f);
  bell(SampleCount(0.11), 1318.5f, 0.6f);
  FinishOneShot(out, -8, 0.05f);
  return out;
}

}  // namespace

std::vector<ClipRecipe> TrashClips() { return {{"bin_chime", false, BinChime}}; }

}  // namespace vindra
