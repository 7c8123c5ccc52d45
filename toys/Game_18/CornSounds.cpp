// Synthesis of the pop and the rustle.
#include "toys/Game_18/CornSounds.h"

#include <cmath>
#include <numbers>

#include "engine/audio/SynthTools.h"

namespace vindra {

namespace {

using namespace synth;

// A kernel snapping off: a dry tick and a tiny hollow bloop under it. Several may sound in one
// frame, so it is quiet on its own.
std::vector<float> KernelPop() {
  Noise noise(0xC0E4);
  std::vector<float> out(SampleCount(0.09));
  AddNoiseBurst(out, 0, noise,
                {.centreHz = 3800, .q = 1.1f, .amplitude = 0.7f, .decaySeconds = 0.0025f, .seconds = 0.015f});
  AddGlide(out, 0, {.fromHz = 980, .toHz = 520, .seconds = 0.05f, .amplitude = 0.6f, .decaySeconds = 0.012f});
  AddPartial(out, 0, {.frequencyHz = 2200, .amplitude = 0.18f, .decaySeconds = 0.006f});
  FinishOneShot(out, -15.5f, 0.01f);
  return out;
}

// Dry leaves sliding off the cob: a soft, swelling rustle of crackles.
std::vector<float> HuskRustle() {
  Noise noise(0x4057);
  SweptFilter band(0.9f);
  constexpr double kSeconds = 0.55;
  std::vector<float> out = Render(kSeconds, [&](double t) {
    const float progress = float(t / kSeconds);
    const float swell = std::sin(std::numbers::pi_v<float> * progress);
    const float crackle = noise.Unit() < 0.03f ? 3.0f : 1.0f;
    return band.Process(noise.Signed() * crackle, 1800 + 2200 * swell).band * swell;
  });
  FinishOneShot(out, -12, 0.05f);
  return out;
}

}  // namespace

std::vector<ClipRecipe> CornSounds() { return {{"kernel_pop", false, KernelPop}, {"husk_rustle", false, HuskRustle}}; }

}  // namespace vindra
