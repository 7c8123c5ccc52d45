// Soft, creamy smears with a faint grain of toast under the knife.
#include "toys/Game_11/ButterSounds.h"

#include <cmath>

#include "engine/audio/SynthTools.h"

namespace vindra {
namespace {

using namespace synth;

struct SmearSound {
  uint64_t seed;
  float seconds;
  float fromHz, toHz;  // the smear's colour brightens as the knife goes
};

// Noise through a soft band that rises over the stroke, swelling in and easing out, and now and
// then a crumb ticking under the blade.
std::vector<float> ButterSmear(const SmearSound& sound) {
  Noise noise(sound.seed);
  SweptFilter smear(1.3f);
  StateVariableFilter grain(3000, 0.8f, kRate);
  std::vector<float> out = Render(sound.seconds, [&](double t) {
    const float x = float(t) / sound.seconds;
    const float envelope = RaisedCosine(x / 0.18f) * RaisedCosine((1 - x) / 0.5f);
    const float cutoff = sound.fromHz * std::pow(sound.toHz / sound.fromHz, x);
    const float crumbs = grain.BandPass(noise.Signed()) * (noise.Chance(0.015f) ? 2.5f : 0.25f);
    return envelope * (smear.Process(noise.Signed(), cutoff).band + 0.12f * crumbs);
  });
  FinishOneShot(out, -9, 0.05f);
  return out;
}

}  // namespace

std::vector<ClipRecipe> ButterSounds() {
  const auto recipe = [](const char* name, SmearSound sound) {
    return ClipRecipe{name, false, [sound] { return ButterSmear(sound); }};
  };
  return {recipe("butter_spread_1", {0xB0771, 0.32f, 700, 1500}),
          recipe("butter_spread_2", {0xB0772, 0.28f, 800, 1800}),
          recipe("butter_spread_3", {0xB0773, 0.36f, 600, 1300})};
}

}  // namespace vindra
