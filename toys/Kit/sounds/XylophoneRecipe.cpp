// A xylophone bar struck with a soft mallet.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/SynthTools.h"
#include "toys/Kit/sounds/RecipeSynths.h"

namespace vindra::recipes {

using namespace synth;

// Bars are undercut so their first overtone sits at three times the fundamental; the next mode
// is left untuned, near 6.3. Lower bars ring longer; overtones die away faster than the note.
std::vector<float> XylophoneBar(float frequencyHz) {
  Noise noise(uint64_t(frequencyHz * 1000));
  std::vector<float> out(SampleCount(1.2));
  const float ring = 0.35f * std::pow(523.25f / frequencyHz, 0.4f);  // seconds to 1/e
  struct Mode {
    float ratio, amplitude, decayShare;
  };
  for (const Mode& mode : {Mode{1.0f, 1.0f, 1.0f}, Mode{3.0f, 0.22f, 0.35f}, Mode{6.27f, 0.07f, 0.15f}}) {
    const float frequency = frequencyHz * mode.ratio;
    if (frequency > 16000) continue;
    AddPartial(out, 0,
               {.frequencyHz = frequency,
                .amplitude = mode.amplitude,
                .decaySeconds = ring * mode.decayShare,
                .attackSeconds = 0.0015f});
  }
  AddNoiseBurst(out, 0, noise,
                {.centreHz = std::min(2 * frequencyHz, 8000.0f),
                 .q = 0.7f,
                 .amplitude = 0.12f,
                 .decaySeconds = 0.0015f,
                 .seconds = 0.01f});
  FinishOneShot(out, -6, 0.2f);
  return out;
}

}  // namespace vindra::recipes
