// Synthesis of the rasp and the pop.
#include "toys/Game_48/PencilSounds.h"

#include <cmath>

#include "engine/audio/SynthTools.h"

namespace vindra {

namespace {

using namespace synth;

// The blade paring wood: band-passed noise that swells and eases with the turning of the pencil,
// roughened by the wood's grain catching on the edge.
std::vector<float> PencilShave() {
  Noise noise(0x5A4E);
  SweptFilter band(1.4f);
  constexpr double kLoop = 1.5;  // six turns of the rasp: whole, so the loop joins smoothly
  std::vector<float> out = RenderSeamless(kLoop, [&](double t) {
    const float turn = 0.5f + 0.5f * std::sin(kTwoPi * 4 * float(t));
    const float grain = noise.Unit() < 0.004f ? 2.5f : 1.0f;
    return band.Process(noise.Signed() * grain, 2400 + 1400 * turn).band * (0.55f + 0.45f * turn);
  });
  FinishLoop(out, -26, -9);
  return out;
}

// The stub let go: a soft wooden pop and a small, bright chime above it.
std::vector<float> PencilDone() {
  Noise noise(0xD0E5);
  std::vector<float> out(SampleCount(0.7));
  AddGlide(out, 0, {.fromHz = 520, .toHz = 260, .seconds = 0.12f, .amplitude = 0.8f, .decaySeconds = 0.04f});
  AddNoiseBurst(out, 0, noise, {.centreHz = 1600, .q = 1, .amplitude = 0.35f, .decaySeconds = 0.006f, .seconds = 0.03f});
  const size_t chime = SampleCount(0.06);
  AddPartial(out, chime, {.frequencyHz = 1318.5f, .amplitude = 0.32f, .decaySeconds = 0.22f, .attackSeconds = 0.003f});
  AddPartial(out, chime, {.frequencyHz = 2637, .amplitude = 0.1f, .decaySeconds = 0.12f, .attackSeconds = 0.003f});
  AddPartial(out, SampleCount(0.14), {.frequencyHz = 1975.5f, .amplitude = 0.26f, .decaySeconds = 0.2f, .attackSeconds = 0.003f});
  FinishOneShot(out, -8, 0.05f);
  return out;
}

}  // namespace

std::vector<ClipRecipe> PencilSounds() { return {{"pencil_shave", true, PencilShave}, {"pencil_done", false, PencilDone}}; }

}  // namespace vindra
