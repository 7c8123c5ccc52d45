// Anti-aliased 2D drawing onto an Image, for procedural textures and icons.
//
// Units are pixels: x right, y up, pixel (x, y) covers [x, x + 1] × [y, y + 1]. Every shape is a
// signed distance (negative inside) so that edges fade over one pixel and shapes combine with
// min() (union) and max() (intersection); the Sdf functions are the building blocks.
#pragma once

#include <span>

#include "engine/image/Image.h"

namespace vindra {

enum class PaintMode {
  Over,   // colour composited over what is there
  Erase,  // clears alpha where the shape covers, scaled by the colour's alpha
};

struct Paint {
  Color color = Colors::white;
  PaintMode mode = PaintMode::Over;
};

namespace Sdf {
float Circle(vec2 p, vec2 centre, float radius);
float RoundedRect(vec2 p, vec2 min, vec2 max, float cornerRadius);
// A polyline of round-capped, round-joined strokes `width` wide.
float Polyline(vec2 p, std::span<const vec2> points, float width);
// A closed polygon (even-odd fill, any winding); `rounding` grows it by that much with round corners.
float Polygon(vec2 p, std::span<const vec2> points, float rounding = 0.0f);
// A round-capped arc from `fromDegrees` counter-clockwise to `toDegrees` (0 = +x); a sweep of a
// full turn or more is a whole ring.
float Arc(vec2 p, vec2 centre, float radius, float fromDegrees, float toDegrees, float width);
}  // namespace Sdf

// Blends one pixel: coverage in [0, 1] of `paint` at (x, y); outside the image is ignored.
void BlendPixel(Image& image, int x, int y, float coverage, const Paint& paint);

// Paints the shape `distance(vec2 pixelCentre)` over the pixels that [lo, hi] touches.
template <class Distance>
void PaintShape(Image& image, vec2 lo, vec2 hi, Distance&& distance, const Paint& paint) {
  const int x0 = std::max(0, static_cast<int>(std::floor(lo.x - 1)));
  const int y0 = std::max(0, static_cast<int>(std::floor(lo.y - 1)));
  const int x1 = std::min(image.width - 1, static_cast<int>(std::ceil(hi.x + 1)));
  const int y1 = std::min(image.height - 1, static_cast<int>(std::ceil(hi.y + 1)));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const float coverage = std::clamp(0.5f - distance(vec2(x + 0.5f, y + 0.5f)), 0.0f, 1.0f);
      if (coverage > 0) BlendPixel(image, x, y, coverage, paint);
    }
}

void FillCircle(Image& image, vec2 centre, float radius, const Paint& paint);
void FillRoundedRect(Image& image, vec2 min, vec2 max, float cornerRadius, const Paint& paint);
void FillPolygon(Image& image, std::span<const vec2> points, const Paint& paint, float rounding = 0.0f);
void DrawLine(Image& image, vec2 a, vec2 b, float width, const Paint& paint);
void DrawPolyline(Image& image, std::span<const vec2> points, float width, const Paint& paint);
void DrawArc(Image& image, vec2 centre, float radius, float fromDegrees, float toDegrees, float width,
             const Paint& paint);

// An image whose pixel (x, y) is colorAt(x, y).
template <class ColorAt>
Image MakeImage(int width, int height, ColorAt&& colorAt) {
  Image image(std::max(width, 0), std::max(height, 0), Colors::clear);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) image.SetPixel(x, y, colorAt(x, y));
  return image;
}

}  // namespace vindra
