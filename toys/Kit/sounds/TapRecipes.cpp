// Short taps and knocks: cell clicks, pops, a balloon bursting, pen clicks, thuds, a nail strike and a
// spring.
#include <vector>

#include "engine/audio/SynthTools.h"
#include "toys/Kit/sounds/RecipeSynths.h"

namespace vindra::recipes {

using namespace synth;

// A soft silicone cell snapping in: a muted tock with a little air on top.
std::vector<float> Click() {
  Noise noise(0xC11C);
  std::vector<float> out(SampleCount(0.1));
  AddNoiseBurst(out, 0, noise,
                {.centreHz = 3000, .q = 0.8f, .amplitude = 0.6f, .decaySeconds = 0.002f, .seconds = 0.015f});
  AddPartial(out, 0, {.frequencyHz = 1750, .amplitude = 0.45f, .decaySeconds = 0.012f});
  AddPartial(out, 0, {.frequencyHz = 620, .amplitude = 0.7f, .decaySeconds = 0.02f});
  FinishOneShot(out, -6);
  return out;
}

// A bubble of a pop-it pushed through: a rounded thump with a soft snap.
std::vector<float> Pop() {
  Noise noise(0x909);
  std::vector<float> out(SampleCount(0.14));
  AddGlide(out, 0, {.fromHz = 320, .toHz = 140, .seconds = 0.1f, .amplitude = 1, .decaySeconds = 0.025f});
  AddNoiseBurst(out, 0, noise,
                {.centreHz = 1200, .q = 1.2f, .amplitude = 0.8f, .decaySeconds = 0.006f, .seconds = 0.04f});
  AddPartial(out, 0, {.frequencyHz = 900, .amplitude = 0.3f, .decaySeconds = 0.01f});
  FinishOneShot(out, -5);
  return out;
}

// A balloon bursting: a bright puff of air over a rubbery thump, kept soft enough to enjoy many.
std::vector<float> BalloonPop() {
  Noise noise(0xB411);
  std::vector<float> out(SampleCount(0.3));
  AddNoiseBurst(out, 0, noise,
                {.centreHz = 2600, .q = 0.6f, .amplitude = 0.9f, .attackSeconds = 0.0004f, .decaySeconds = 0.011f,
                 .seconds = 0.1f});
  AddNoiseBurst(out, 0, noise,
                {.centreHz = 650, .q = 0.8f, .amplitude = 0.7f, .attackSeconds = 0.001f, .decaySeconds = 0.03f,
                 .seconds = 0.2f});
  AddGlide(out, 0, {.fromHz = 190, .toHz = 75, .seconds = 0.2f, .amplitude = 0.8f, .decaySeconds = 0.035f});
  FinishOneShot(out, -5);
  return out;
}

// A ballpoint pen's press and release, the second one lower and softer.
std::vector<float> PenClick() {
  Noise noise(0x9E4);
  std::vector<float> out(SampleCount(0.14));
  const auto addClick = [&](size_t start, float level, float pitch) {
    AddPartial(out, start, {.frequencyHz = 3200 * pitch, .amplitude = 0.6f * level, .decaySeconds = 0.004f});
    AddPartial(out, start, {.frequencyHz = 5100 * pitch, .amplitude = 0.3f * level, .decaySeconds = 0.002f});
    AddNoiseBurst(out, start, noise,
                  {.centreHz = 4000 * pitch, .amplitude = 0.5f * level, .decaySeconds = 0.0015f, .seconds = 0.01f});
  };
  addClick(0, 1.0f, 1.0f);
  addClick(SampleCount(0.07), 0.7f, 0.9f);
  FinishOneShot(out, -8);
  return out;
}

// Something soft landing: a low, falling bump and a cushioned rustle.
std::vector<float> Thud() {
  Noise noise(0x7D);
  std::vector<float> out(SampleCount(0.35));
  AddGlide(
      out, 0,
      {.fromHz = 110, .toHz = 55, .seconds = 0.3f, .amplitude = 1, .attackSeconds = 0.003f, .decaySeconds = 0.06f});
  AddNoiseBurst(
      out, 0, noise,
      {.centreHz = 250, .q = 0.7f, .amplitude = 0.8f, .attackSeconds = 0.002f, .decaySeconds = 0.03f, .seconds = 0.2f});
  FinishOneShot(out, -4);
  return out;
}

// A hammer on a nail: a short metallic ring (inharmonic modes) over a wooden knock.
std::vector<float> NailHit() {
  Noise noise(0x9A11);
  std::vector<float> out(SampleCount(0.5));
  constexpr float kRingHz = 2350;
  AddPartial(out, 0, {.frequencyHz = kRingHz, .amplitude = 0.6f, .decaySeconds = 0.09f});
  AddPartial(out, 0, {.frequencyHz = kRingHz * 1.62f, .amplitude = 0.3f, .decaySeconds = 0.05f});
  AddPartial(out, 0, {.frequencyHz = kRingHz * 2.61f, .amplitude = 0.12f, .decaySeconds = 0.03f});
  AddPartial(out, 0, {.frequencyHz = 180, .amplitude = 0.5f, .decaySeconds = 0.03f});
  AddNoiseBurst(out, 0, noise,
                {.centreHz = 1500, .q = 0.8f, .amplitude = 0.7f, .decaySeconds = 0.004f, .seconds = 0.03f});
  FinishOneShot(out, -8);
  return out;
}

// A spring let go: a "boing" whose pitch wobbles and sags as it dies away.
std::vector<float> Spring() {
  Noise noise(0x5991);
  std::vector<float> out(SampleCount(0.65));
  const Glide fundamental{.fromHz = 240,
                          .toHz = 170,
                          .seconds = 0.62f,
                          .amplitude = 1,
                          .attackSeconds = 0.003f,
                          .decaySeconds = 0.14f,
                          .vibratoHz = 14,
                          .vibratoDepth = 0.12f};
  Glide overtone = fundamental;
  overtone.fromHz *= 2;
  overtone.toHz *= 2;
  overtone.amplitude = 0.3f;
  overtone.decaySeconds = 0.08f;
  AddGlide(out, 0, fundamental);
  AddGlide(out, 0, overtone);
  AddNoiseBurst(out, 0, noise, {.centreHz = 1000, .amplitude = 0.3f, .decaySeconds = 0.003f, .seconds = 0.02f});
  FinishOneShot(out, -6);
  return out;
}

}  // namespace vindra::recipes
