// Growth lines as a sine across the width, bent by tileable fractal noise.
#include "engine/procedural/WoodGrain.h"

#include <cmath>

#include "engine/procedural/ValueNoise.h"

namespace vindra {

Image MakeWoodGrainTexture(const WoodGrainDef& def) {
  Image image(def.width, def.height);
  // The noise lattice: a few cells across and more along the grain, repeating with the image.
  const ivec2 period{3, 6};
  const FractalNoiseDef noise{def.seed, 3, 0.5f};
  for (int y = 0; y < def.height; ++y)
    for (int x = 0; x < def.width; ++x) {
      const vec2 uv{(x + 0.5f) / def.width, (y + 0.5f) / def.height};
      const float bend = (FractalNoise(uv * vec2(period), noise, period) - 0.5f) * 2 * def.wander;
      const float phase = (uv.x * static_cast<float>(def.lines) + bend) * 2 * Math::Pi;
      const float line = std::pow(0.5f + 0.5f * std::cos(phase), def.sharpness);
      image.SetPixel(x, y, Math::Lerp(def.light, def.dark, line));
    }
  return image;
}

}  // namespace vindra
