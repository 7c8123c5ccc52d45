// A clean-glass sparkle: three small bell tones rising one after another, each with a faint,
// higher shimmer, the way a polished pane seems to ring.
#include "toys/Game_29/WipeSounds.h"

#include "engine/audio/SynthTools.h"

namespace vindra {

namespace {

std::vector<float> PaneClean() {
  using namespace synth;
  std::vector<float> out(SampleCount(1.6));
  const float notes[] = {1318.5f, 1661.2f, 1975.5f};  // E6, G#6, B6
  for (int i = 0; i < 3; ++i) {
    const size_t start = SampleCount(0.09 * i);
    AddPartial(out, start, {.frequencyHz = notes[i], .amplitude = 0.5f, .decaySeconds = 0.45f, .attackSeconds = 0.004f});
    AddPartial(out, start, {.frequencyHz = notes[i] * 2.76f, .amplitude = 0.08f, .decaySeconds = 0.12f, .attackSeconds = 0.003f});
  }
  FinishOneShot(out, -11);
  return out;
}

}  // namespace

std::vector<ClipRecipe> WipeSounds() { return {{"pane_clean", false, PaneClean}}; }

}  // namespace vindra
