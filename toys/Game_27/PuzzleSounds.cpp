// A dry, warm clack of two wooden tiles.
#include "toys/Game_27/PuzzleSounds.h"

#include "engine/audio/SynthTools.h"

namespace vindra {
namespace {

using namespace synth;

// Sums three fast-fading partials and a 20 ms noise burst into a 0.14 second buffer, then finishes
// it as a one-shot. The 410 Hz partial decays slowest, so the knock ends on its lowest tone.
std::vector<float> WoodKnock() {
  Noise noise(0x3D0C);
  std::vector<float> out(SampleCount(0.14));
  AddPartial(out, 0, {.frequencyHz = 820, .amplitude = 0.7f, .decaySeconds = 0.018f});
  AddPartial(out, 0, {.frequencyHz = 1930, .amplitude = 0.3f, .decaySeconds = 0.008f});
  AddPartial(out, 0, {.frequencyHz = 410, .amplitude = 0.35f, .decaySeconds = 0.025f});
  AddNoiseBurst(out, 0, noise, {.centreHz = 2500, .q = 0.9f, .amplitude = 0.45f, .decaySeconds = 0.003f, .seconds = 0.02f});
  FinishOneShot(out, -8);
  return out;
}

}  // namespace

// The name must match the one the scene passes to Clips::Get.
std::vector<ClipRecipe> PuzzleSounds() { return {{"tile_knock", false, WoodKnock}}; }

}  // namespace vindra
