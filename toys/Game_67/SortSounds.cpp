// A soft, rising two-note chime, bell-like and short enough to leave the room quiet again.
#include "toys/Game_67/SortSounds.h"

#include "engine/audio/SynthTools.h"

namespace vindra {
namespace {

using namespace synth;

// One bell-like note: a fundamental with a few gently inharmonic partials.
void AddChimeNote(std::vector<float>& out, size_t at, float hz, float level) {
  AddPartial(out, at, {.frequencyHz = hz, .amplitude = level, .decaySeconds = 0.45f, .attackSeconds = 0.004f});
  AddPartial(out, at, {.frequencyHz = hz * 2.01f, .amplitude = 0.3f * level, .decaySeconds = 0.22f, .attackSeconds = 0.003f});
  AddPartial(out, at, {.frequencyHz = hz * 3.03f, .amplitude = 0.1f * level, .decaySeconds = 0.1f, .attackSeconds = 0.002f});
}

std::vector<float> RowChime() {
  std::vector<float> out(SampleCount(1.3));
  AddChimeNote(out, 0, 784.0f, 0.8f);                   // G5
  AddChimeNote(out, SampleCount(0.14), 1046.5f, 0.7f);  // C6
  FinishOneShot(out, -10, 0.2f);
  return out;
}

}  // namespace

std::vector<ClipRecipe> SortSounds() { return {{"sort_chime", false, RowChime}}; }

}  // namespace vindra
