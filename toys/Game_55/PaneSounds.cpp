// A pane cracking: a quick crackle of the star forming, a soft tick of the glass and a brief,
// clear ring, kept gentle because a held finger cracks three times a second.
#include "toys/Game_55/PaneSounds.h"

#include "engine/audio/SynthTools.h"

namespace vindra {

namespace {

std::vector<float> PaneCrack() {
  using namespace synth;
  Noise noise(0x9A2E);
  std::vector<float> out(SampleCount(0.7));
  float at = 0;
  for (int i = 0; i < 7; ++i) {
    AddNoiseBurst(out, SampleCount(at), noise,
                  {.centreHz = noise.Range(1800, 3600),
                   .q = 1.2f,
                   .amplitude = noise.Range(0.35f, 0.8f) * (1 - 0.08f * i),
                   .decaySeconds = noise.Range(0.002f, 0.005f),
                   .seconds = 0.03f});
    at += noise.Range(0.004f, 0.014f);
  }
  AddPartial(out, 0, {.frequencyHz = 780, .amplitude = 0.35f, .decaySeconds = 0.018f});
  // The ring of the glass: a few inharmonic modes, the higher ones shorter.
  const float ring[][3] = {{2230, 0.14f, 0.18f}, {3410, 0.1f, 0.13f}, {4690, 0.07f, 0.09f}, {6120, 0.05f, 0.06f}};
  for (const auto& mode : ring)
    AddPartial(out, SampleCount(0.004),
               {.frequencyHz = mode[0], .amplitude = mode[1], .decaySeconds = mode[2], .attackSeconds = 0.002f});
  FinishOneShot(out, -9);
  return out;
}

}  // namespace

std::vector<ClipRecipe> PaneSounds() { return {{"pane_crack", false, PaneCrack}}; }

}  // namespace vindra
