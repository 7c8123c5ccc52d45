// Flat colour bands stacked from the top of an image to its bottom: rainbow sheets, flags, layered
// sweets.
#pragma once

#include <vector>

#include "engine/image/Image.h"

namespace vindra {

struct ColorBandsDef {
  int width = 8;  // the bands run across the whole width
  int height = 256;
  std::vector<Color> colors{};  // the first at the top (texture coordinate v = 1)
  // Relative heights, one per colour; missing or non-positive entries count as 1.
  std::vector<float> weights{};
};

// Neighbouring bands meet in a one-pixel anti-aliased edge. No colours: a white image.
Image MakeColorBands(const ColorBandsDef& def);

}  // namespace vindra
