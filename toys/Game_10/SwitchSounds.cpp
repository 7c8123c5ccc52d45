// A toggle's snap, a slide switch's run, and a wall switch's soft click.
#include "toys/Game_10/SwitchSounds.h"

#include "engine/audio/SynthTools.h"

namespace vindra {
namespace {

using namespace synth;

// A metal toggle flipped over centre: a bright snap with a short spring ring under it.
std::vector<float> ToggleSnap() {
  Noise noise(0x7066);
  std::vector<float> out(SampleCount(0.18));
  AddNoiseBurst(out, 0, noise, {.centreHz = 4200, .q = 0.9f, .amplitude = 0.7f, .decaySeconds = 0.0015f, .seconds = 0.01f});
  AddPartial(out, 0, {.frequencyHz = 2900, .amplitude = 0.4f, .decaySeconds = 0.02f});
  AddPartial(out, 0, {.frequencyHz = 4700, .amplitude = 0.15f, .decaySeconds = 0.012f});
  AddPartial(out, 0, {.frequencyHz = 610, .amplitude = 0.5f, .decaySeconds = 0.018f});
  FinishOneShot(out, -8);
  return out;
}

// A slide switch: a brief scrape that ends against its stop.
std::vector<float> SlideRun() {
  Noise noise(0x5117);
  std::vector<float> out(SampleCount(0.15));
  AddNoiseBurst(out, 0, noise,
                {.centreHz = 2200, .q = 0.7f, .amplitude = 0.2f, .attackSeconds = 0.02f, .decaySeconds = 0.02f,
                 .seconds = 0.06f});
  const size_t stop = SampleCount(0.05);
  AddNoiseBurst(out, stop, noise, {.centreHz = 3600, .amplitude = 0.6f, .decaySeconds = 0.0015f, .seconds = 0.01f});
  AddPartial(out, stop, {.frequencyHz = 1700, .amplitude = 0.4f, .decaySeconds = 0.008f});
  AddPartial(out, stop, {.frequencyHz = 480, .amplitude = 0.45f, .decaySeconds = 0.015f});
  FinishOneShot(out, -8);
  return out;
}

// A wall switch pressed: a rounded, plasticky click with a hollow body.
std::vector<float> WallClick() {
  Noise noise(0x3A11);
  std::vector<float> out(SampleCount(0.12));
  AddNoiseBurst(out, 0, noise, {.centreHz = 2600, .q = 0.8f, .amplitude = 0.55f, .decaySeconds = 0.002f, .seconds = 0.012f});
  AddPartial(out, 0, {.frequencyHz = 1350, .amplitude = 0.35f, .decaySeconds = 0.01f});
  AddPartial(out, 0, {.frequencyHz = 330, .amplitude = 0.6f, .decaySeconds = 0.02f});
  FinishOneShot(out, -7);
  return out;
}

}  // namespace

std::vector<ClipRecipe> SwitchSounds() {
  return {{"switch_toggle", false, ToggleSnap}, {"switch_slide", false, SlideRun}, {"switch_wall", false, WallClick}};
}

}  // namespace vindra
