// Seamless nature loops for the sound mixer: rain, sea, river and fire. Each runs over 20 s with
// its own length, so that neither one loop nor the mix of all of them is heard coming round.
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/SynthTools.h"
#include "toys/Kit/sounds/RecipeSynths.h"

namespace vindra::recipes {
namespace {

using namespace synth;
using synth::Edge;  // not the hull edge of the shatter kit

// Events spread over a loop at random, `perSecond` of them on average.
int EventCount(const std::vector<float>& loop, float perSecond) {
  return int(float(loop.size()) / float(kRate) * perSecond);
}

// One wave of the sea: it gathers, breaks at `crest` (a share of its length) and draws back.
struct Wave {
  float seconds;
  float strength;
  float crest;
};

// 0 → 1 at the crest → 0, steeper as it breaks than as it gathers.
float WaveSwell(const Wave& wave, float phase) {
  const float rise = phase < wave.crest ? phase / wave.crest : (1 - phase) / (1 - wave.crest);
  return wave.strength * std::pow(RaisedCosine(rise), phase < wave.crest ? 2.0f : 1.4f);
}

}  // namespace

// Steady rain on leaves and the ground: a soft wash that thickens and thins, pattering ticks,
// drops plinking in puddles and the odd heavy drip.
std::vector<float> Rain() {
  Noise noise(0x4A1);
  StateVariableFilter lowCut(420, 0.7f, kRate), highCut(3200, 0.6f, kRate), patter(900, 0.6f, kRate);
  Sway intensity(0.05f, 0.22f, 0.4f);
  std::vector<float> out = RenderSeamless(20.5, [&](double) {
    const float wash = highCut.LowPass(lowCut.HighPass(noise.Signed()));
    return (wash * 0.25f + patter.LowPass(noise.Signed()) * 0.09f) * intensity.Next();
  });
  for (int i = EventCount(out, 45); i > 0; --i) {
    const size_t start = noise.Index(out.size());
    if (noise.Chance(0.82f)) {
      AddPartial(out, start,
                 {.frequencyHz = noise.Range(2200, 4600),
                  .amplitude = noise.Range(0.04f, 0.14f),
                  .decaySeconds = noise.Range(0.002f, 0.005f)},
                 Edge::Wrap);
    } else {
      const float from = noise.Range(1100, 1700);
      AddGlide(out, start,
               {.fromHz = from, .toHz = from * 1.8f, .seconds = 0.022f, .amplitude = 0.16f, .decaySeconds = 0.009f},
               Edge::Wrap);
    }
  }
  for (int i = EventCount(out, 1.2f); i > 0; --i) {
    const float from = noise.Range(650, 950);
    AddGlide(out, noise.Index(out.size()),
             {.fromHz = from, .toHz = from * 1.5f, .seconds = 0.05f, .amplitude = 0.22f, .decaySeconds = 0.018f},
             Edge::Wrap);
  }
  FinishLoop(out, -25.8f, -6);
  return out;
}

// A calm shore: waves of uneven size and pace gather, break into foam and draw back fizzing over
// the sand, with a low surf that never stops.
std::vector<float> Sea() {
  constexpr std::array<Wave, 5> kWaves{{{4.1f, 0.88f, 0.6f},
                                        {5.2f, 1.0f, 0.62f},
                                        {4.2f, 0.8f, 0.55f},
                                        {4.6f, 0.95f, 0.6f},
                                        {3.9f, 0.84f, 0.58f}}};
  double total = 0;
  for (const Wave& w : kWaves) total += w.seconds;
  Noise noise(0x5EA);
  SweptFilter wash(0.6f);
  StateVariableFilter foam(2200, 0.5f, kRate), fizz(3600, 1.2f, kRate), surf(160, 0.6f, kRate), grains(40, 0.5f, kRate);
  // The waves' shape changes slowly: worked out every 32 samples, not every one.
  constexpr int kControlInterval = 32;
  int count = 0;
  float swell = 0, drawBack = 0;
  std::vector<float> out = RenderSeamless(total, [&](double t) {
    if (count++ % kControlInterval == 0) {
      double at = std::fmod(t, total);
      size_t i = 0;
      while (at >= kWaves[i].seconds) at -= kWaves[i++].seconds;
      const float phase = float(at) / kWaves[i].seconds;
      swell = WaveSwell(kWaves[i], phase);
      // After the crest the water runs back: fizzing bubbles that fade with the wave.
      drawBack = phase > kWaves[i].crest ? swell * (1 - swell) * 4 : 0;
    }
    const float low = noise.Signed(), high = noise.Signed();
    const float bubbling = 0.5f + 20 * std::abs(grains.LowPass(high));
    return wash.Process(low, 280 + 1300 * swell).low * (0.35f + 0.65f * swell) + surf.LowPass(low) * 0.3f +
           foam.BandPass(high) * 0.14f * swell * swell * swell + fizz.BandPass(high) * 0.035f * drawBack * bubbling;
  });
  FinishLoop(out, -24, -6);
  return out;
}

// A brook over stones: a murmur whose flow comes and goes a little, and many small bubbles
// babbling over it.
std::vector<float> River() {
  Noise noise(0x41E4);
  StateVariableFilter murmur(700, 0.6f, kRate), rumble(250, 0.7f, kRate);
  Sway flow(0.06f, 0.15f, 1.3f);
  std::vector<float> out = RenderSeamless(21.0, [&](double) {
    return (murmur.BandPass(noise.Signed()) * 0.6f + rumble.LowPass(noise.Signed()) * 0.4f) * flow.Next();
  });
  for (int i = EventCount(out, 40); i > 0; --i) {
    const float from = noise.Range(250, 700);
    AddGlide(out, noise.Index(out.size()),
             {.fromHz = from,
              .toHz = from * noise.Range(1.4f, 2.2f),
              .seconds = noise.Range(0.015f, 0.04f),
              .amplitude = noise.Range(0.05f, 0.15f),
              .decaySeconds = 0.012f},
             Edge::Wrap);
  }
  FinishLoop(out, -25, -6);
  return out;
}

// A campfire: a low flickering roar, a hiss that breathes slowly, soft crackles in small bursts
// and the odd pop of a log.
std::vector<float> Fire() {
  Noise noise(0xF14E);
  StateVariableFilter roar(180, 0.7f, kRate), hiss(2400, 0.5f, kRate);
  Sway flicker(0.4f, 0.2f, 0.7f), breath(0.05f, 0.4f, 2.0f);
  std::vector<float> out = RenderSeamless(21.5, [&](double) {
    return roar.LowPass(noise.Signed()) * flicker.Next() + hiss.BandPass(noise.Signed()) * 0.07f * breath.Next();
  });
  for (int burst = EventCount(out, 4); burst > 0; --burst) {
    size_t start = noise.Index(out.size());
    for (int crackle = 1 + int(noise.Unit() * 4); crackle > 0; --crackle) {
      AddNoiseBurst(out, start, noise,
                    {.centreHz = noise.Range(1400, 3800),
                     .amplitude = noise.Range(0.12f, 0.45f),
                     .attackSeconds = 0.0003f,
                     .decaySeconds = noise.Range(0.0006f, 0.002f),
                     .seconds = 0.012f},
                    Edge::Wrap);
      start += SampleCount(noise.Range(0.02f, 0.12f));
    }
  }
  for (int i = EventCount(out, 1.5f); i > 0; --i) {
    const size_t start = noise.Index(out.size());
    AddPartial(out, start, {.frequencyHz = noise.Range(500, 1000), .amplitude = 0.25f, .decaySeconds = 0.012f},
               Edge::Wrap);
    AddNoiseBurst(out, start, noise, {.centreHz = 800, .amplitude = 0.3f, .decaySeconds = 0.005f, .seconds = 0.03f},
                  Edge::Wrap);
  }
  SoftenPeaks(out, 10);
  FinishLoop(out, -22.8f, -6);
  return out;
}

}  // namespace vindra::recipes
