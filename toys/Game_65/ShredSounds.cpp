// Recipes of the shredding sounds: a quick train of tearing bursts over the blades' whirr.
#include "toys/Game_65/ShredSounds.h"

#include "engine/audio/SynthTools.h"

namespace vindra {

namespace {

using namespace synth;

struct TearSettings {
  uint64_t seed;
  double seconds;
  int tears;             // bursts along the shred
  float lowHz, highHz;   // their band
  float grit;            // 0..1: share of short hard snaps among them
  float whirrHz;         // the blades turning under it
  float bodyHz;          // a knock of the object itself; 0 for none
};

std::vector<float> Tear(const TearSettings& s) {
  Noise noise(s.seed);
  std::vector<float> out(SampleCount(s.seconds));
  const double spread = s.seconds * 0.7;
  for (int i = 0; i < s.tears; ++i) {
    const float at = static_cast<float>(spread * i / s.tears) + noise.Range(0, 0.01f);
    const bool snap = noise.Chance(s.grit);
    const float fade = 1 - 0.55f * static_cast<float>(i) / s.tears;
    AddNoiseBurst(out, SampleCount(at), noise,
                  {.centreHz = noise.Range(s.lowHz, s.highHz),
                   .q = snap ? 1.4f : 0.6f,
                   .amplitude = noise.Range(0.35f, 0.8f) * fade,
                   .attackSeconds = snap ? 0.0005f : 0.003f,
                   .decaySeconds = snap ? 0.004f : noise.Range(0.01f, 0.025f),
                   .seconds = 0.08f});
  }
  const size_t whirr = SampleCount(spread + 0.05);
  for (size_t i = 0; i < whirr && i < out.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float envelope = RaisedCosine(t / 0.04f) * RaisedCosine((static_cast<float>(spread) + 0.05f - t) / 0.08f);
    out[i] += 0.08f * envelope * std::sin(kTwoPi * s.whirrHz * t) * (0.7f + 0.3f * std::sin(kTwoPi * 31 * t));
  }
  if (s.bodyHz > 0) AddPartial(out, 0, {.frequencyHz = s.bodyHz, .amplitude = 0.45f, .decaySeconds = 0.05f});
  return out;
}

std::vector<float> PaperShred() {
  std::vector<float> out = Tear({0x5A9E, 0.75, 26, 2200, 5200, 0.2f, 140, 0});
  FinishOneShot(out, -8);
  return out;
}

std::vector<float> CardShred() {
  std::vector<float> out = Tear({0xCA4D, 0.8, 20, 1200, 3200, 0.45f, 120, 220});
  FinishOneShot(out, -7);
  return out;
}

// Thin metal folding under the blades: low crumples with a few bright pings.
std::vector<float> CanCrunch() {
  Noise noise(0xCA75);
  std::vector<float> out = Tear({0xCA76, 0.8, 14, 700, 1900, 0.6f, 110, 160});
  for (int i = 0; i < 5; ++i)
    AddPartial(out, SampleCount(noise.Range(0.02f, 0.45f)),
               {.frequencyHz = noise.Range(2600, 4200), .amplitude = noise.Range(0.12f, 0.25f),
                .decaySeconds = noise.Range(0.03f, 0.08f), .phase = noise.Range(0, kTwoPi)});
  FinishOneShot(out, -7);
  return out;
}

}  // namespace

std::vector<ClipRecipe> ShredSounds() {
  return {{"paper_shred", false, PaperShred}, {"card_shred", false, CardShred}, {"can_crunch", false, CanCrunch}};
}

}  // namespace vindra
