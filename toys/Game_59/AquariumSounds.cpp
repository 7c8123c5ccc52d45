// Recipes of the blubs: a bubble's rising chirp, muffled as if heard through water.
#include "toys/Game_59/AquariumSounds.h"

#include "engine/audio/SynthTools.h"

namespace vindra {

namespace {

// Builds each blub from two rising glides and a short noise burst mixed into one buffer, then
// finishes it as a one-shot; the two clips differ only in pitch and noise seed.
std::vector<float> Blub(float fromHz, float toHz, uint32_t seed) {
  using namespace synth;
  Noise noise(seed);
  std::vector<float> out(SampleCount(0.22));
  AddGlide(out, 0, {.fromHz = fromHz, .toHz = toHz, .seconds = 0.09f, .amplitude = 1, .attackSeconds = 0.004f, .decaySeconds = 0.045f});
  // A quieter echo 0.06 s later and 1.3 times higher: 300 to 620 Hz becomes 390 to 806.
  AddGlide(out, SampleCount(0.06),
           {.fromHz = fromHz * 1.3f, .toHz = toHz * 1.3f, .seconds = 0.07f, .amplitude = 0.45f, .attackSeconds = 0.004f,
            .decaySeconds = 0.03f});
  AddNoiseBurst(out, 0, noise, {.centreHz = 500, .q = 0.8f, .amplitude = 0.2f, .attackSeconds = 0.002f, .decaySeconds = 0.02f, .seconds = 0.06f});
  FinishOneShot(out, -8, 0.03f);
  return out;
}

}  // namespace

std::vector<ClipRecipe> AquariumClips() {
  return {{"fish_blub", false, [] { return Blub(300, 620, 0x59A); }},
          {"fish_blub_high", false, [] { return Blub(420, 860, 0x59B); }}};
}

}  // namespace vindra
