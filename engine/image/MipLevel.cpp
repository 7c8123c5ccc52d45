// Box-filtered mip levels.
#include "engine/image/MipLevel.h"

#include <algorithm>

namespace vindra {

// Shrinks an image by one mip level and counts the levels of a chain. Both halve sides with
// integer division, so they agree on where the chain ends.
Image HalfSizeLevel(const Image& image) {
  Image half;
  half.width = std::max(1, image.width / 2);
  half.height = std::max(1, image.height / 2);
  half.pixels.resize(static_cast<size_t>(half.width) * half.height * 4);
  for (int y = 0; y < half.height; ++y) {
    // Clamping makes a side of 1 read its only row twice.
    const int y0 = std::min(2 * y, image.height - 1), y1 = std::min(2 * y + 1, image.height - 1);
    for (int x = 0; x < half.width; ++x) {
      const int x0 = std::min(2 * x, image.width - 1), x1 = std::min(2 * x + 1, image.width - 1);
      const uint8_t* a = image.At(x0, y0);
      const uint8_t* b = image.At(x1, y0);
      const uint8_t* c = image.At(x0, y1);
      const uint8_t* d = image.At(x1, y1);
      uint8_t* out = half.At(x, y);
      // Adding 2 before dividing by 4 rounds to nearest.
      for (int k = 0; k < 4; ++k) out[k] = static_cast<uint8_t>((a[k] + b[k] + c[k] + d[k] + 2) / 4);
    }
  }
  return half;
}

int MipLevelCount(int width, int height) {
  int levels = 1;
  // The longer side decides: 5x3 goes 5, 2, 1, giving three levels.
  for (int side = std::max(width, height); side > 1; side /= 2) ++levels;
  return levels;
}

}  // namespace vindra
