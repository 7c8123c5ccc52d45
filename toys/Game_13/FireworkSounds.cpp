// A burst heard from a little way off: a soft, deep boom that rolls away, then the stars'
// crackle thinning out; and the quiet sparkle of a lit fuse, as a seamless loop.
#include "toys/Game_13/FireworkSounds.h"

#include <cmath>

#include "engine/audio/SynthTools.h"

namespace vindra {

namespace {

using namespace synth;

// Renders two clips from noise and lists them as recipes, pairing each name with the function that
// renders it. Both are built the same way: a bed of filtered noise, short noise bursts mixed over
// it, then a finishing pass. The seeds are fixed and one generator feeds a whole clip, so adding
// or moving a draw changes the sounds after it.
std::vector<float> Bang() {
  Noise noise(0xB0B);
  StateVariableFilter rumble(260, 0.8f, kRate);
  constexpr double kBoomSeconds = 0.9;
  std::vector<float> out = Render(1.7, [&](double t) {
    const float boom = t < kBoomSeconds ? RaisedCosine(float(t) * 90) * std::exp(-5.5f * float(t)) : 0;
    return rumble.LowPass(noise.Signed()) * boom * 2.2f;
  });
  AddGlide(out, 0, {.fromHz = 95, .toHz = 48, .seconds = 0.5f, .amplitude = 0.75f, .attackSeconds = 0.004f, .decaySeconds = 0.16f});
  for (int i = 0; i < 70; ++i) {
    const float u = noise.Unit();
    // Squaring u crowds the crackles towards the start: u = 0.5 lands at 0.495 s, so about half
    // fall in the first quarter of the 1.1 s spread.
    const float at = 0.22f + 1.1f * u * u;
    AddNoiseBurst(out, SampleCount(at), noise,
                  {.centreHz = noise.Range(2500, 5500),
                   .q = 1.4f,
                   .amplitude = noise.Range(0.06f, 0.16f) * (1.2f - 0.6f * u),
                   .decaySeconds = noise.Range(0.001f, 0.003f),
                   .seconds = 0.015f});
  }
  FinishOneShot(out, -6, 0.05f);
  return out;
}

std::vector<float> FuseFizz() {
  Noise noise(0xF1F);
  SweptFilter hiss(0.8f);
  std::vector<float> out = RenderSeamless(2.0, [&](double t) {
    const float flutter = 0.7f + 0.3f * std::sin(kTwoPi * 3.1f * float(t)) * std::sin(kTwoPi * 0.7f * float(t));
    return hiss.Process(noise.Signed(), 5200 + 900 * flutter).band * 0.25f * flutter;
  });
  // Wrap carries a burst that starts near the end over to the beginning, so the loop point stays
  // hidden.
  for (int i = 0; i < 140; ++i)
    AddNoiseBurst(out, noise.Index(out.size()), noise,
                  {.centreHz = noise.Range(3000, 7000), .q = 1.5f, .amplitude = noise.Range(0.05f, 0.2f),
                   .decaySeconds = 0.0012f, .seconds = 0.008f},
                  Edge::Wrap);
  FinishLoop(out, -30, -12);
  return out;
}

}  // namespace

std::vector<ClipRecipe> FireworkSounds() { return {{"firework_bang", false, Bang}, {"fuse_fizz", true, FuseFizz}}; }

}  // namespace vindra
