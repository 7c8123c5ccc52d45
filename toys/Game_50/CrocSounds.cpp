// A tooth's soft plastic clunk, and a bite that is a playful snap rather than a scare.
#include "toys/Game_50/CrocSounds.h"

#include "engine/audio/SynthTools.h"

namespace vindra {
namespace {

using namespace synth;

// A tooth pressed into its gum: a rounded tock sinking a little in pitch.
std::vector<float> ToothDown() {
  Noise noise(0x7007);
  std::vector<float> out(SampleCount(0.2));
  AddGlide(out, 0, {.fromHz = 720, .toHz = 520, .seconds = 0.12f, .amplitude = 0.8f, .decaySeconds = 0.03f});
  AddPartial(out, 0, {.frequencyHz = 1650, .amplitude = 0.25f, .decaySeconds = 0.01f});
  AddNoiseBurst(out, 0, noise, {.centreHz = 2400, .amplitude = 0.35f, .decaySeconds = 0.002f, .seconds = 0.012f});
  FinishOneShot(out, -8);
  return out;
}

// The jaw shutting: a soft, hollow clap of the two jaws with a springy wobble after it, like a
// rubber toy snapping shut.
std::vector<float> BiteSnap() {
  Noise noise(0xB17E);
  std::vector<float> out(SampleCount(0.45));
  AddNoiseBurst(out, 0, noise,
                {.centreHz = 900, .q = 0.8f, .amplitude = 0.9f, .attackSeconds = 0.001f, .decaySeconds = 0.012f,
                 .seconds = 0.06f});
  AddGlide(out, 0, {.fromHz = 210, .toHz = 120, .seconds = 0.2f, .amplitude = 1, .decaySeconds = 0.05f});
  AddGlide(out, SampleCount(0.02),
           {.fromHz = 520,
            .toHz = 430,
            .seconds = 0.38f,
            .amplitude = 0.35f,
            .attackSeconds = 0.01f,
            .decaySeconds = 0.09f,
            .vibratoHz = 16,
            .vibratoDepth = 0.06f});
  FinishOneShot(out, -5);
  return out;
}

}  // namespace

std::vector<ClipRecipe> CrocSounds() { return {{"croc_tooth", false, ToothDown}, {"croc_bite", false, BiteSnap}}; }

}  // namespace vindra
