// Pixel access for Image.
#include "engine/image/Image.h"

#include <cmath>

namespace vindra {

namespace {
// Converts between float colours and stored bytes: writing clamps to 0..1 and rounds, so 0.5 is
// stored as 128, and reading divides by 255.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(Math::Clamp01(v) * 255.0f)); }
}  // namespace

Image::Image(int w, int h, const Color& fill) : width(w), height(h), pixels(static_cast<size_t>(w) * h * 4) {
  const uint8_t px[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
  for (size_t i = 0; i < pixels.size(); i += 4)
    for (int c = 0; c < 4; ++c) pixels[i + c] = px[c];
}

Color Image::GetPixel(int x, int y) const {
  const uint8_t* p = At(x, y);
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

// Coordinates are not range-checked, so the caller must keep them inside the image.
void Image::SetPixel(int x, int y, const Color& c) {
  uint8_t* p = At(x, y);
  p[0] = ToByte(c.r);
  p[1] = ToByte(c.g);
  p[2] = ToByte(c.b);
  p[3] = ToByte(c.a);
}

}  // namespace vindra
