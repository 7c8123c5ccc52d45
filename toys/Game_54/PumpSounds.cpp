// Synthesis of the pump's stroke.
#include "toys/Game_54/PumpSounds.h"

#include <cmath>

#include "engine/audio/SynthTools.h"

namespace vindra {

namespace {

using namespace synth;

// Air rushing through the hose as the handle goes down: breathy noise whose colour rises with
// the push and fades as the handle bottoms out, and the rubber's soft squeak as it takes the air.
std::vector<float> PumpAir() {
  Noise noise(0x54A1);
  SweptFilter air(1.1f);
  constexpr double kSeconds = 0.62;
  std::vector<float> out = Render(kSeconds, [&](double time) {
    const float t = static_cast<float>(time / kSeconds);
    const float swell = std::sin(Math::Pi * std::min(1.0f, t * 1.15f));
    return air.Process(noise.Signed(), 500 + 1300 * t).band * swell * swell;
  });
  AddGlide(out, SampleCount(0.4),
           {.fromHz = 620, .toHz = 780, .seconds = 0.16f, .amplitude = 0.06f, .attackSeconds = 0.02f,
            .decaySeconds = 0.06f, .vibratoHz = 22, .vibratoDepth = 0.02f});
  FinishOneShot(out, -10, 0.05f);
  return out;
}

}  // namespace

std::vector<ClipRecipe> PumpSounds() { return {{"pump_air", false, PumpAir}}; }

}  // namespace vindra
