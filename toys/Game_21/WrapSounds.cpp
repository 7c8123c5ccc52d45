// A bubble-wrap pop is a sharp little snap of air over a soft thump of the film; the crate's crash
// is a dull knock with splintering cracks after it.
#include "toys/Game_21/WrapSounds.h"

#include "engine/audio/SynthTools.h"

namespace vindra::game21 {

namespace {

using namespace synth;

// Sounds are built by layering short noise bursts and decaying tones into a sample buffer, which
// FinishOneShot then completes. Each builder seeds its own noise with a fixed number, so a clip
// sounds the same whenever it is made. WrapSounds pairs the builders with the names the scene and
// the props ask for.
std::vector<float> WrapPop(float pitch, uint32_t seed) {
  Noise noise(seed);
  std::vector<float> out(SampleCount(0.12));
  AddNoiseBurst(out, 0, noise,
                {.centreHz = 2600 * pitch, .q = 1.4f, .amplitude = 1, .decaySeconds = 0.0035f, .seconds = 0.03f});
  AddNoiseBurst(out, SampleCount(0.002), noise,
                {.centreHz = 5200 * pitch, .q = 2.0f, .amplitude = 0.35f, .decaySeconds = 0.002f, .seconds = 0.015f});
  AddPartial(out, 0, {.frequencyHz = 190 * pitch, .amplitude = 0.45f, .decaySeconds = 0.018f, .attackSeconds = 0.002f});
  FinishOneShot(out, -7);
  return out;
}

std::vector<float> WoodCrash() {
  Noise noise(0xC7A7E);
  std::vector<float> out(SampleCount(0.7));
  AddPartial(out, 0, {.frequencyHz = 110, .amplitude = 0.8f, .decaySeconds = 0.07f, .attackSeconds = 0.003f});
  AddPartial(out, 0, {.frequencyHz = 240, .amplitude = 0.4f, .decaySeconds = 0.04f, .attackSeconds = 0.002f});
  AddNoiseBurst(out, 0, noise, {.centreHz = 700, .q = 0.8f, .amplitude = 0.7f, .decaySeconds = 0.03f, .seconds = 0.15f});
  float at = 0.02f;
  for (int i = 0; i < 9; ++i) {
    // The random values and the burst draw on the same noise, so reordering these fields or adding
    // a draw changes every later crack. The last of the nine starts by 0.02 + 8 * 0.06 = 0.5
    // seconds and ends by 0.55, inside the 0.7-second buffer.
    AddNoiseBurst(out, SampleCount(at), noise,
                  {.centreHz = noise.Range(1200, 2800),
                   .q = 1.6f,
                   .amplitude = noise.Range(0.25f, 0.6f),
                   .decaySeconds = noise.Range(0.004f, 0.012f),
                   .seconds = 0.05f});
    at += noise.Range(0.02f, 0.06f);
  }
  FinishOneShot(out, -6);
  return out;
}

}  // namespace

// Pitch scales the frequencies but not the lengths: at 0.86 the main burst centres on 2236 Hz
// instead of 2600. The separate seeds also vary the noise between pops.
std::vector<ClipRecipe> WrapSounds() {
  return {
      {"wrap_pop_1", false, [] { return WrapPop(1.0f, 0xB0B1); }},
      {"wrap_pop_2", false, [] { return WrapPop(0.86f, 0xB0B2); }},
      {"wrap_pop_3", false, [] { return WrapPop(1.15f, 0xB0B3); }},
      {"wood_crash", false, WoodCrash},
  };
}

}  // namespace vindra::game21
