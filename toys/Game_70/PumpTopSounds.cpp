// Synthesis of the pump top's sounds.
#include "toys/Game_70/PumpTopSounds.h"

#include <cmath>
#include <numbers>

#include "engine/audio/SynthTools.h"

namespace vindra {

namespace {

using namespace synth;

constexpr float kFullTurn = 2.0f * std::numbers::pi_v<float>;  // radians

// A plastic plunger: a hollow clack as it bottoms out, and a lighter tick as the spring returns
// it, in step with the stroke.
std::vector<float> PlungerClick() {
  Noise noise(0x70C1);
  std::vector<float> out(SampleCount(0.2));
  const auto addClack = [&](size_t start, float level, float pitch) {
    AddPartial(out, start, {.frequencyHz = 1250 * pitch, .amplitude = 0.6f * level, .decaySeconds = 0.012f});
    AddPartial(out, start, {.frequencyHz = 430 * pitch, .amplitude = 0.55f * level, .decaySeconds = 0.018f});
    AddNoiseBurst(out, start, noise,
                  {.centreHz = 2800 * pitch, .q = 0.9f, .amplitude = 0.45f * level, .decaySeconds = 0.003f,
                   .seconds = 0.02f});
  };
  addClack(0, 1.0f, 1.0f);
  addClack(SampleCount(0.1), 0.55f, 1.3f);
  FinishOneShot(out, -8);
  return out;
}

// The top's hum: a soft tone with two overtones, beating gently against a neighbour, and air
// swishing past the stripes. Pitched up with the speed, the swish quickens with it.
std::vector<float> TopHum() {
  Noise noise(0x70B0);
  StateVariableFilter air(1400, 0.7f, kRate);
  constexpr float kHz = 170;
  std::vector<float> out = RenderSeamless(3.0, [&](double time) {
    const float t = static_cast<float>(time);
    float tone = 0;
    for (const auto& [harmonic, level] : {std::pair{1.0f, 0.55f}, {2.0f, 0.22f}, {3.0f, 0.08f}})
      tone += level * std::sin(kFullTurn * kHz * harmonic * t);
    tone += 0.25f * std::sin(kFullTurn * (kHz + 1.3f) * t);
    const float swish = 0.6f + 0.4f * std::sin(kFullTurn * 9 * t);
    return tone + 0.35f * swish * air.BandPass(noise.Signed());
  });
  FinishLoop(out, -18, -6);
  return out;
}

}  // namespace

std::vector<ClipRecipe> PumpTopSounds() {
  return {{"pump_top_click", false, PlungerClick}, {"pump_top_hum", true, TopHum}};
}

}  // namespace vindra
