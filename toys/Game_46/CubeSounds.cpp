// Recipes of the cube's controls: crisp plastic clicks, a slide's snap, a rocker's clack, the
// stick's rubbery spring, and the fine tick loops of the knob and the dials.
#include "toys/Game_46/CubeSounds.h"

#include "engine/audio/SynthTools.h"

namespace vindra {
namespace {

using namespace synth;

// One small plastic tick: a bright noise spark over a short ring at `ringHz`.
void AddTick(std::vector<float>& out, size_t start, Noise& noise, float level, float ringHz, Edge edge = Edge::Cut) {
  AddNoiseBurst(out, start, noise,
                {.centreHz = ringHz * 1.6f, .q = 0.9f, .amplitude = 0.6f * level, .decaySeconds = 0.0012f,
                 .seconds = 0.008f},
                edge);
  AddPartial(out, start, {.frequencyHz = ringHz, .amplitude = 0.45f * level, .decaySeconds = 0.004f}, edge);
}

// A clicker pressed home: the sharp catch, a hollow knock of the cube's shell, and the softer
// latch settling a moment later.
std::vector<float> ButtonClickSound() {
  Noise noise(0xB0770);
  std::vector<float> out(SampleCount(0.12));
  AddTick(out, 0, noise, 1.0f, 2600);
  AddPartial(out, 0, {.frequencyHz = 760, .amplitude = 0.55f, .decaySeconds = 0.014f});
  AddTick(out, SampleCount(0.028), noise, 0.45f, 2100);
  FinishOneShot(out, -7);
  return out;
}

// The slider's run: a short felt swish that ends in a snap at the stop.
std::vector<float> SlideSnapSound() {
  Noise noise(0x511DE);
  std::vector<float> out(SampleCount(0.16));
  AddNoiseBurst(out, 0, noise,
                {.centreHz = 1800, .q = 0.6f, .amplitude = 0.22f, .attackSeconds = 0.03f, .decaySeconds = 0.02f,
                 .seconds = 0.07f});
  const size_t stop = SampleCount(0.045);
  AddTick(out, stop, noise, 1.0f, 3000);
  AddPartial(out, stop, {.frequencyHz = 520, .amplitude = 0.4f, .decaySeconds = 0.012f});
  FinishOneShot(out, -8);
  return out;
}

// A rocker flipped over: two quick clacks and a low, woody body.
std::vector<float> RockerClackSound() {
  Noise noise(0x70CC);
  std::vector<float> out(SampleCount(0.14));
  AddTick(out, 0, noise, 0.7f, 1900);
  const size_t land = SampleCount(0.011);
  AddTick(out, land, noise, 1.0f, 1500);
  AddPartial(out, land, {.frequencyHz = 420, .amplitude = 0.7f, .decaySeconds = 0.02f});
  AddPartial(out, land, {.frequencyHz = 980, .amplitude = 0.2f, .decaySeconds = 0.01f});
  FinishOneShot(out, -6);
  return out;
}

// One detent of the star knob: a click that springs into its notch.
std::vector<float> DetentSound() {
  Noise noise(0xDE7E);
  std::vector<float> out(SampleCount(0.16));
  AddTick(out, 0, noise, 0.5f, 3400);
  AddTick(out, SampleCount(0.035), noise, 1.0f, 2800);
  AddGlide(out, SampleCount(0.035),
           {.fromHz = 900, .toHz = 620, .seconds = 0.06f, .amplitude = 0.35f, .decaySeconds = 0.015f});
  FinishOneShot(out, -8);
  return out;
}

// The joystick let go: a rubbery thump that wobbles as the stick settles.
std::vector<float> StickSpringSound() {
  Noise noise(0x571C);
  std::vector<float> out(SampleCount(0.3));
  AddGlide(out, 0,
           {.fromHz = 260,
            .toHz = 150,
            .seconds = 0.26f,
            .amplitude = 1,
            .attackSeconds = 0.003f,
            .decaySeconds = 0.05f,
            .vibratoHz = 22,
            .vibratoDepth = 0.08f});
  AddNoiseBurst(out, 0, noise, {.centreHz = 900, .amplitude = 0.4f, .decaySeconds = 0.004f, .seconds = 0.02f});
  FinishOneShot(out, -7);
  return out;
}

// `ticks` evenly spaced ticks around a seamless loop, each a little different, over a faint hiss
// so that the loop never drops to digital silence.
std::vector<float> TickLoop(uint64_t seed, double seconds, int ticks, float ringHz, float spread, float rmsDb) {
  Noise noise(seed);
  StateVariableFilter hiss(2500, 0.5f, kRate);
  std::vector<float> out = RenderSeamless(seconds, [&](double) { return hiss.LowPass(noise.Signed()) * 0.004f; });
  const size_t period = out.size() / size_t(ticks);
  for (int t = 0; t < ticks; ++t) {
    const size_t jitter = noise.Index(period / 6);
    AddTick(out, period * size_t(t) + jitter, noise, noise.Range(0.6f, 1.0f), ringHz * noise.Range(1 - spread, 1 + spread),
            Edge::Wrap);
  }
  FinishLoop(out, rmsDb, -8);
  return out;
}

// The ratchet knob turning: a quick, even run of bright ticks.
std::vector<float> RatchetLoop() { return TickLoop(0x4A7C, 1.0, 24, 3300, 0.05f, -24); }
// The knurled dial under the finger: finer, faster ticks.
std::vector<float> DialRattleLoop() { return TickLoop(0xD1A1, 2.0, 70, 3900, 0.12f, -27); }
// The big gear: slower, rounder teeth knocking past their catch.
std::vector<float> GearRattleLoop() { return TickLoop(0x6EA4, 2.0, 40, 1250, 0.1f, -24); }

}  // namespace

std::vector<ClipRecipe> CubeSounds() {
  return {
      {"cube_button", false, ButtonClickSound},   {"cube_slide", false, SlideSnapSound},
      {"cube_rocker", false, RockerClackSound},   {"cube_detent", false, DetentSound},
      {"cube_stick", false, StickSpringSound},    {"cube_ratchet", true, RatchetLoop},
      {"cube_dial_rattle", true, DialRattleLoop}, {"cube_gear_rattle", true, GearRattleLoop},
  };
}

}  // namespace vindra
