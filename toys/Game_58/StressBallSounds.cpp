// Recipe of the stress ball's squish: air pressed through soft rubber, a low swell with a faint
// wobbling squeak.
#include "toys/Game_58/StressBallSounds.h"

#include <cmath>

#include "engine/audio/SynthTools.h"

namespace vindra {

namespace {

std::vector<float> RubberSquish() {
  using namespace synth;
  Noise noise(0x58B);
  SweptFilter air(1.8f);
  constexpr double kSeconds = 0.55;
  std::vector<float> out = Render(kSeconds, [&](double t) {
    const float progress = static_cast<float>(t / kSeconds);
    const float swell = RaisedCosine(progress * 5) * std::exp(-3.2f * progress);
    const float wobble = 1 + 0.2f * std::sin(kTwoPi * 11 * static_cast<float>(t));
    return air.Process(noise.Signed(), (320 + 700 * swell) * wobble).low * swell;
  });
  AddGlide(out, SampleCount(0.03),
           {.fromHz = 330, .toHz = 410, .seconds = 0.3f, .amplitude = 0.12f, .attackSeconds = 0.04f,
            .decaySeconds = 0.12f, .vibratoHz = 9, .vibratoDepth = 0.04f});
  FinishOneShot(out, -9, 0.06f);
  return out;
}

}  // namespace

std::vector<ClipRecipe> StressBallClips() { return {{"stress_ball_squish", false, RubberSquish}}; }

}  // namespace vindra
