// Seamless loops made of small events: birdsong, crickets under the stars, typing, slime. The
// mixer's loops each run over 20 s with a length of their own.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "engine/audio/SynthTools.h"
#include "toys/Kit/sounds/RecipeSynths.h"

namespace vindra::recipes {
namespace {

using namespace synth;
using synth::Edge;  // not the hull edge of the shatter kit


// Quiet low-passed noise under the events, so that the loop never drops to digital silence; it
// swells a little like air moving.
std::vector<float> AirBed(double seconds, uint64_t seed, float cutoffHz, float level) {
  Noise noise(seed);
  StateVariableFilter filter(cutoffHz, 0.5f, kRate);
  Sway wind(0.08f, 0.35f, float(seed % 7));
  return RenderSeamless(seconds, [&](double) { return filter.LowPass(noise.Signed()) * level * wind.Next(); });
}

// A cricket: chirps of `pulses` short tones, about `chirpSeconds` apart, each a little early or
// late, higher or lower, louder or softer than the last, as a living one sings.
struct Cricket {
  float carrierHz;
  float chirpSeconds;
  int pulses;
  float level;
};

void AddCricket(std::vector<float>& loop, Noise& noise, const Cricket& cricket) {
  const int chirps = std::max(1, int(std::round(double(loop.size()) / kRate / cricket.chirpSeconds)));
  const double slot = double(loop.size()) / kRate / chirps;
  for (int chirp = 0; chirp < chirps; ++chirp) {
    const double at = slot * (chirp + noise.Range(0.42f, 0.58f));
    const float pitch = cricket.carrierHz * noise.Range(0.99f, 1.01f);
    const float level = cricket.level * noise.Range(0.75f, 1.0f);
    for (int pulse = 0; pulse < cricket.pulses; ++pulse) {
      AddGlide(loop, SampleCount(at + 0.033 * pulse),
               {.fromHz = pitch,
                .toHz = pitch * 0.99f,
                .seconds = 0.018f,
                .amplitude = level,
                .attackSeconds = 0.004f,
                .decaySeconds = 0.01f},
               Edge::Wrap);
    }
  }
}

// A small songbird's phrase: two to six quick chirps that swoop up or down.
void AddChirps(std::vector<float>& out, Noise& noise, size_t start, float distance) {
  const float pitch = noise.Range(2600, 4000);
  for (int i = 2 + int(noise.Unit() * 5); i > 0; --i) {
    const float from = pitch * noise.Range(0.9f, 1.1f), to = from * noise.Range(0.7f, 1.4f);
    const float seconds = noise.Range(0.05f, 0.1f), amplitude = noise.Range(0.3f, 0.5f) * distance;
    for (const auto& [harmonic, share] : {std::pair{1.0f, 1.0f}, std::pair{2.0f, 0.1f}})
      AddGlide(out, start,
               {.fromHz = from * harmonic,
                .toHz = to * harmonic,
                .seconds = seconds,
                .amplitude = amplitude * share,
                .decaySeconds = 0.05f,
                .vibratoHz = 40,
                .vibratoDepth = 0.02f},
               Edge::Wrap);
    start += SampleCount(noise.Range(0.08f, 0.14f));
  }
}

// A thrush's phrase: two or three clear, slightly warbled whistles a musical step apart.
void AddWhistles(std::vector<float>& out, Noise& noise, size_t start, float distance) {
  constexpr float kSteps[] = {1.0f, 1.125f, 1.25f, 1.5f, 0.889f};
  float pitch = noise.Range(1900, 2500);
  for (int i = 2 + int(noise.Unit() * 2); i > 0; --i) {
    const float seconds = noise.Range(0.16f, 0.3f);
    AddGlide(out, start,
             {.fromHz = pitch,
              .toHz = pitch * noise.Range(0.95f, 1.08f),
              .seconds = seconds,
              .amplitude = 0.3f * distance,
              .attackSeconds = 0.02f,
              .decaySeconds = 0.25f,
              .vibratoHz = 7,
              .vibratoDepth = 0.03f},
             Edge::Wrap);
    start += SampleCount(seconds + noise.Range(0.06f, 0.15f));
    pitch *= kSteps[noise.Index(std::size(kSteps))];
  }
}

// A wren's trill: a dozen tiny notes in a quick run that swells and fades.
void AddTrill(std::vector<float>& out, Noise& noise, size_t start, float distance) {
  const int notes = 10 + int(noise.Unit() * 7);
  float pitch = noise.Range(4200, 5000);
  for (int i = 0; i < notes; ++i) {
    const float swell = std::sin(std::numbers::pi_v<float> * (float(i) + 0.5f) / float(notes));
    AddGlide(out, start + SampleCount(0.055 * i),
             {.fromHz = pitch * 1.06f, .toHz = pitch, .seconds = 0.03f, .amplitude = 0.22f * swell * distance,
              .decaySeconds = 0.03f},
             Edge::Wrap);
    pitch *= 0.992f;
  }
}

// A dove far off: a soft, low coo, a longer one, then two short ones.
void AddCoo(std::vector<float>& out, Noise& noise, size_t start, float distance) {
  constexpr float kNotes[][2] = {{0.0f, 0.28f}, {0.45f, 0.55f}, {1.15f, 0.25f}, {1.5f, 0.25f}};  // start, length
  const float pitch = noise.Range(430, 500);
  for (const auto& note : kNotes) {
    for (const auto& [harmonic, share] : {std::pair{1.0f, 1.0f}, std::pair{2.0f, 0.25f}})
      AddGlide(out, start + SampleCount(note[0]),
               {.fromHz = pitch * harmonic * 1.04f,
                .toHz = pitch * harmonic,
                .seconds = note[1],
                .amplitude = 0.22f * share * distance,
                .attackSeconds = 0.05f,
                .decaySeconds = 0.6f,
                .vibratoHz = 5,
                .vibratoDepth = 0.01f},
               Edge::Wrap);
  }
}

}  // namespace

// A morning garden: sparrows chirping, a thrush whistling, a wren's trill now and then and a dove
// cooing in the distance, each nearer or further away.
std::vector<float> Birds() {
  Noise noise(0xB14D);
  std::vector<float> out = AirBed(23.0, 0xB14E, 1200, 0.035f);
  using Song = void (*)(std::vector<float>&, Noise&, size_t, float);
  const struct {
    Song song;
    int count;
  } kSongs[] = {{AddChirps, 9}, {AddWhistles, 5}, {AddTrill, 3}, {AddCoo, 2}};
  for (const auto& kind : kSongs)
    for (int i = 0; i < kind.count; ++i) kind.song(out, noise, noise.Index(out.size()), noise.Range(0.45f, 1.0f));
  FinishLoop(out, -28.2f, -6);
  return out;
}

// A still night: soft wind, three crickets at different distances, a rare faint twinkle and an
// owl hooting far away.
std::vector<float> NightStars() {
  Noise noise(0x57A4);
  std::vector<float> out = AirBed(23.5, 0x57A5, 400, 0.15f);
  AddCricket(out, noise, {4200, 0.58f, 3, 0.22f});
  AddCricket(out, noise, {3800, 0.76f, 4, 0.11f});
  AddCricket(out, noise, {4600, 0.67f, 3, 0.05f});
  constexpr float kTwinkleHz[] = {1760, 1975.5f, 2637, 2960, 2349.3f, 1760};  // pentatonic around A6
  for (float frequency : kTwinkleHz)
    AddPartial(out, noise.Index(out.size()),
               {.frequencyHz = frequency, .amplitude = 0.045f, .decaySeconds = 0.4f, .attackSeconds = 0.01f},
               Edge::Wrap);
  for (int call = 0; call < 2; ++call) {
    const size_t start = noise.Index(out.size());
    for (double at : {0.0, 0.5, 0.75})
      AddGlide(out, start + SampleCount(at),
               {.fromHz = 390, .toHz = 360, .seconds = at == 0.0 ? 0.4f : 0.22f, .amplitude = 0.08f,
                .attackSeconds = 0.04f, .decaySeconds = 0.5f},
               Edge::Wrap);
  }
  FinishLoop(out, -25.5f, -6);
  return out;
}

// Someone typing at an easy pace on a soft keyboard: words of keys, each a rounded press and a
// lighter release, a deeper space bar, a pause to think now and then and the odd return.
std::vector<float> KeyboardTyping() {
  constexpr double kSeconds = 22.5;
  Noise noise(0x4EB0);
  std::vector<float> out = AirBed(kSeconds, 0x4EB1, 700, 0.012f);
  const auto addKey = [&](double at, float level, float bodyHz) {
    const size_t start = SampleCount(at);
    AddNoiseBurst(out, start, noise,
                  {.centreHz = 2600, .q = 0.8f, .amplitude = 0.3f * level, .decaySeconds = 0.0012f, .seconds = 0.01f},
                  Edge::Wrap);
    // The thock of the key cap and the case: a knock of noise more than a note.
    AddNoiseBurst(out, start, noise,
                  {.centreHz = bodyHz * 1.6f, .q = 1.2f, .amplitude = 0.9f * level, .attackSeconds = 0.0015f,
                   .decaySeconds = 0.022f, .seconds = 0.12f},
                  Edge::Wrap);
    AddPartial(out, start, {.frequencyHz = bodyHz, .amplitude = 0.2f * level, .decaySeconds = 0.015f}, Edge::Wrap);
  };
  double at = 0.05;
  while (at < kSeconds - 0.6) {
    for (int key = 3 + int(noise.Unit() * 6); key > 0; --key) {
      const float level = noise.Range(0.6f, 0.8f), bodyHz = noise.Range(280, 380);
      addKey(at, level, bodyHz);
      addKey(at + noise.Range(0.07f, 0.1f), level * 0.45f, bodyHz * 1.1f);
      at += noise.Range(0.08f, 0.14f);
    }
    const bool endOfLine = noise.Chance(0.12f);
    addKey(at, endOfLine ? 0.9f : 0.7f, endOfLine ? 150 : 190);
    at += noise.Chance(0.1f) ? noise.Range(0.9f, 1.5f) : noise.Range(0.2f, 0.4f);
  }
  SoftenPeaks(out, 12);
  FinishLoop(out, -23.5f, -6);
  return out;
}

// Slime worked in the hands: a wet, resonant wobble with small bubbles squeezed out.
std::vector<float> SquishLoop() {
  Noise noise(0x5A15);
  SweptFilter body(3.0f);
  constexpr float kSeconds = 3;
  std::vector<float> out = RenderSeamless(kSeconds, [&](double t) {
    const float cycle = kTwoPi * float(t) / kSeconds;  // whole cycles per loop keep the motion periodic
    const float squeeze =
        0.5f + 0.25f * std::sin(3 * cycle) + 0.15f * std::sin(5 * cycle + 1) + 0.1f * std::sin(8 * cycle + 2);
    return body.Process(noise.Signed(), 350 + 950 * squeeze).low * (0.3f + 0.7f * squeeze);
  });
  for (int i = 0; i < 18; ++i) {
    const float from = noise.Range(180, 400);
    const size_t start = noise.Index(out.size());
    AddGlide(out, start,
             {.fromHz = from, .toHz = from * 1.8f, .seconds = 0.03f, .amplitude = 0.2f, .decaySeconds = 0.015f},
             Edge::Wrap);
  }
  FinishLoop(out, -22, -6);
  return out;
}

}  // namespace vindra::recipes
