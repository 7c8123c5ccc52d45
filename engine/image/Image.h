// An RGBA8 pixel buffer: procedural textures, painted textures, glyph atlases and screenshots.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace vindra {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // row-major RGBA, row 0 at the bottom (texture coordinate v = 0)

  Image() = default;
  Image(int w, int h, const Color& fill = Colors::white);

  bool Empty() const { return width <= 0 || height <= 0; }
  uint8_t* At(int x, int y) { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
  const uint8_t* At(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, const Color& c);
};

// Writes the image as a PNG (top row first, as image viewers expect). Returns false and logs on
// failure. Desktop builds only (libpng, PngWriter.cpp): a browser takes no screenshots.
bool WritePng(const Image& image, const std::string& path);

}  // namespace vindra
