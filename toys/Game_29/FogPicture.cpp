// Drawing the fog: the mist from fractal noise, then the drops' runs thinned into it, then the
// beads, each a small lens, darker below and lit at the top.
#include "toys/Game_29/FogPicture.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/procedural/ImageDraw.h"
#include "engine/procedural/ValueNoise.h"

namespace vindra {

namespace {

// Paints the fog in three layers whose order matters: Mist sets every pixel, Runs thins trails
// into it, and Beads draws drops on top. Runs and Beads take numbers from one random source in
// turn, so an extra draw in Runs changes the beads too.
const Color kMist = Hex(0xeef1f8);

void Mist(Image& fog, uint32_t seed) {
  for (int y = 0; y < fog.height; ++y)
    for (int x = 0; x < fog.width; ++x) {
      // One noise cell spans 40 pixels, whatever the image size.
      const vec2 p(x / 40.0f, y / 40.0f);
      const float n = FractalNoise(p, {seed, 4, 0.5f});
      Color c = glm::mix(kMist, Hex(0xdfe4f1), n * 0.6f);
      // Alpha goes from 0.8 to 0.96 as n goes from 0 to 1, so thicker mist is also less clear.
      c.a = 0.8f + 0.16f * n;
      fog.SetPixel(x, y, c);
    }
}

void Runs(Image& fog, RandomSource& random) {
  for (int i = 0; i < 7; ++i) {
    vec2 at(random.Range(0.05f, 0.95f) * fog.width, random.Range(0.35f, 0.95f) * fog.height);
    const float length = random.Range(0.15f, 0.45f) * fog.height, width = random.Range(2.0f, 3.5f);
    // Steps 3 pixels towards lower y with a slight sideways wobble; a length of 53 gives 18 short
    // segments.
    for (float run = 0; run < length; run += 3) {
      const vec2 next = at + vec2(random.Range(-0.8f, 0.8f), -3);
      DrawLine(fog, at, next, width, {Color(1, 1, 1, 0.55f), PaintMode::Erase});
      at = next;
    }
    // The drop that made the trail, resting at its lower end.
    FillCircle(fog, at, width * 0.9f, {Color(0.75f, 0.8f, 0.9f, 0.85f)});
  }
}

void Beads(Image& fog, RandomSource& random) {
  for (int i = 0; i < 260; ++i) {
    const vec2 at(random.Range(0.0f, 1.0f) * fog.width, random.Range(0.0f, 1.0f) * fog.height);
    // About 85 in 100 beads are small, the rest clearly larger.
    const float r = random.Value() < 0.85f ? random.Range(0.7f, 1.6f) : random.Range(1.8f, 3.2f);
    FillCircle(fog, at, r, {Color(0.7f, 0.76f, 0.88f, 0.55f)});
    // The highlight stays inside its bead: its centre is about 0.46 r out and its radius is 0.4 r.
    FillCircle(fog, at + vec2(-0.3f, 0.35f) * r, 0.4f * r, {Color(1, 1, 1, 0.9f)});
  }
}

}  // namespace

Image DrawFog(int width, int height, uint32_t seed) {
  Image fog(width, height, kMist);
  RandomSource random(seed);
  Mist(fog, seed);
  Runs(fog, random);
  Beads(fog, random);
  return fog;
}

}  // namespace vindra
