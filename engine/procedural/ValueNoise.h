// Seeded, tileable value noise and its fractal sum, as functions and as textures.
#pragma once

#include <cstdint>

#include "engine/image/Image.h"
#include "engine/procedural/Gradient.h"

namespace vindra {

struct FractalNoiseDef {
  uint32_t seed = 1;
  int octaves = 4;
  float gain = 0.5f;  // amplitude factor from one octave to the next (each doubles the frequency)
};

// Smooth noise in [0, 1] on a unit lattice. With a period (cells along x and y, 0 for none)
// the noise repeats: ValueNoise(p + period) == ValueNoise(p).
float ValueNoise(vec2 p, uint32_t seed, glm::ivec2 period = {0, 0});
// Octaves of ValueNoise normalised to [0, 1]; octave k samples p × 2^k with period × 2^k.
float FractalNoise(vec2 p, const FractalNoiseDef& def, glm::ivec2 period = {0, 0});

struct NoiseTextureDef {
  int width = 256;
  int height = 256;
  FractalNoiseDef noise{};
  int cells = 8;  // lattice cells across the width at the first octave; the height keeps the aspect
  Gradient colors{{{0, Colors::black}, {1, Colors::white}}};  // noise value to colour
};

// Tiles seamlessly in both directions.
Image MakeNoiseTexture(const NoiseTextureDef& def);

}  // namespace vindra
