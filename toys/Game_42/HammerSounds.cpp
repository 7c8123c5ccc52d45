// Synthesis of the strikes and the knock.
#include "toys/Game_42/HammerSounds.h"

#include <string>

#include "engine/audio/SynthTools.h"

namespace vindra {

namespace {

using namespace synth;

// Steel on a nail `height` strikes from home (2: the first blow, 0: the one that seats it). A high
// nail rings bright and thin; lower down the wood answers more, with a deeper, heavier thump.
std::vector<float> NailStrike(int height) {
  Noise noise(0x9A110 + static_cast<uint64_t>(height));
  std::vector<float> out(SampleCount(0.55));
  const float ringHz = 1900 + 330.0f * static_cast<float>(height);
  const float wood = 0.95f - 0.2f * static_cast<float>(height);
  AddNoiseBurst(out, 0, noise,
                {.centreHz = 2400, .q = 0.9f, .amplitude = 0.55f, .decaySeconds = 0.003f, .seconds = 0.025f});
  AddPartial(out, 0, {.frequencyHz = ringHz, .amplitude = 0.32f + 0.06f * height, .decaySeconds = 0.07f + 0.02f * height});
  AddPartial(out, 0, {.frequencyHz = ringHz * 1.58f, .amplitude = 0.14f, .decaySeconds = 0.04f});
  AddPartial(out, 0, {.frequencyHz = ringHz * 2.47f, .amplitude = 0.06f, .decaySeconds = 0.025f});
  // The board's body under the blow.
  AddGlide(out, 0,
           {.fromHz = 210 - 25.0f * (2 - height), .toHz = 120 - 15.0f * (2 - height), .seconds = 0.16f,
            .amplitude = wood, .attackSeconds = 0.0015f, .decaySeconds = 0.045f + 0.01f * (2 - height)});
  AddNoiseBurst(out, 0, noise,
                {.centreHz = 650, .q = 0.8f, .amplitude = 0.45f * wood, .decaySeconds = 0.012f, .seconds = 0.08f});
  FinishOneShot(out, -7, 0.03f);
  return out;
}

// The hammer's face on the plank: a hollow, woody knock with no ring.
std::vector<float> WoodKnock() {
  Noise noise(0x0A4C);
  std::vector<float> out(SampleCount(0.3));
  AddPartial(out, 0, {.frequencyHz = 185, .amplitude = 0.8f, .decaySeconds = 0.035f});
  AddPartial(out, 0, {.frequencyHz = 430, .amplitude = 0.45f, .decaySeconds = 0.022f});
  AddPartial(out, 0, {.frequencyHz = 960, .amplitude = 0.2f, .decaySeconds = 0.012f});
  AddNoiseBurst(out, 0, noise,
                {.centreHz = 1100, .q = 0.7f, .amplitude = 0.6f, .decaySeconds = 0.005f, .seconds = 0.04f});
  FinishOneShot(out, -8, 0.02f);
  return out;
}

}  // namespace

std::vector<ClipRecipe> HammerSounds() {
  std::vector<ClipRecipe> clips;
  for (int height = 0; height < 3; ++height)
    clips.push_back({"nail_strike_" + std::to_string(height), false, [height] { return NailStrike(height); }});
  clips.push_back({"wood_knock", false, WoodKnock});
  return clips;
}

}  // namespace vindra
