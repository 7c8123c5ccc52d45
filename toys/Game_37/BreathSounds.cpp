// Each cue is a softly struck bowl over a slow swell of two warm tones that glide the way the
// breath goes: up a little for the in breath, down for the out breath. Nothing sharp: the strike
// rises over 15 ms and every tone fades out long before the clip ends.
#include "toys/Game_37/BreathSounds.h"

#include "engine/audio/SynthTools.h"

namespace vindra {

namespace {

using namespace synth;

struct CueSettings {
  float bowlHz;      // the struck bowl's lowest mode
  float swellFromHz;  // the lower swell tone, from and to
  float swellToHz;
  double seconds;
};

std::vector<float> Cue(const CueSettings& s) {
  std::vector<float> out(SampleCount(s.seconds));
  // A bowl's modes lie far from harmonic; the higher ones die sooner.
  const float modes[][3] = {{1.0f, 0.5f, 1.4f}, {2.71f, 0.16f, 0.7f}, {5.2f, 0.05f, 0.35f}};
  for (const auto& mode : modes)
    AddPartial(out, 0,
               {.frequencyHz = s.bowlHz * mode[0], .amplitude = mode[1], .decaySeconds = mode[2], .attackSeconds = 0.015f});
  const float seconds = static_cast<float>(s.seconds) - 0.2f;
  for (const float interval : {1.0f, 1.5f})
    AddGlide(out, 0,
             {.fromHz = s.swellFromHz * interval,
              .toHz = s.swellToHz * interval,
              .seconds = seconds,
              .amplitude = interval == 1.0f ? 0.32f : 0.18f,
              .attackSeconds = 0.7f,
              .decaySeconds = 1.2f,
              .vibratoHz = 4.5f,
              .vibratoDepth = 0.002f});
  FinishOneShot(out, -10, 0.3f);
  return out;
}

}  // namespace

std::vector<ClipRecipe> BreathSounds() {
  return {{"breath_in", false, [] { return Cue({523.25f, 220.0f, 233.1f, 3.0}); }},
          {"breath_out", false, [] { return Cue({329.63f, 174.6f, 164.8f, 3.4}); }}};
}

}  // namespace vindra
