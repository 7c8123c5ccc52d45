// Paints round brush stamps and strokes on a working copy of an image, keeps the painted fraction
// up to date, and restores the original on demand.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/image/Image.h"
#include "engine/math/Math.h"

namespace vindra {

// A rectangle of pixels, x to the right and y upwards from the bottom row like Image.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool Empty() const { return width <= 0 || height <= 0; }
  PixelRect Union(const PixelRect& other) const;
  bool operator==(const PixelRect&) const = default;
};

enum class BrushMode {
  Paint,  // blends the brush colour in (butter on bread)
  Erase,  // lowers alpha only (wiping a dirt layer off)
};

struct Brush {
  float radius = 16;            // pixels
  Color color = Colors::white;  // Paint mode only; its alpha is blended in too
  float opacity = 1;            // 0..1, the strength of one stamp at its centre
  float softness = 0;           // 0..1: the outer fraction of the radius over which strength fades out
  float spacing = 0.25f;        // distance between the stamps of a stroke, as a fraction of the radius
  BrushMode mode = BrushMode::Paint;
};

class TexturePainter {
 public:
  // A pixel counts as painted once its coverage (each stamp adds strength × what is left of 1)
  // reaches `coverageThreshold`, in 0..1.
  explicit TexturePainter(Image original, float coverageThreshold = 0.5f);

  // One stamp centred at texture coordinate `uv` (0..1, v = 0 at the bottom row). Pixels outside
  // the image are skipped. Returns the rectangle of pixels it touched (empty when none).
  PixelRect Stamp(vec2 uv, const Brush& brush);
  // Stamps from `fromUv` to `toUv`, both ends included, `brush.spacing` × radius apart.
  PixelRect Stroke(vec2 fromUv, vec2 toUv, const Brush& brush);
  // Puts the original image back and clears all coverage.
  void Restore();

  // Nonzero bytes mark the pixels that count towards the painted fraction (one per pixel, row-major
  // like Image); an empty mask counts every pixel. A mask of the wrong size is refused with an error line.
  void SetPaintableMask(std::vector<uint8_t> mask);

  // Painted pixels over paintable pixels, 0..1; kept up to date as stamps land, so this is O(1).
  float PaintedFraction() const { return _paintable ? float(_painted) / float(_paintable) : 0.0f; }
  size_t PaintedPixels() const { return _painted; }
  size_t PaintablePixels() const { return _paintable; }

  const Image& GetImage() const { return _image; }
  const Image& GetOriginal() const { return _original; }
  // The pixels changed since the last call (stamps and restores together), for a partial upload.
  PixelRect TakeDirtyRect();

 private:
  // The brush colour in bytes, worked out once per stamp.
  struct Ink {
    int rgba[4];
    bool erase;
  };

  PixelRect StampAt(glm::dvec2 center, const Brush& brush);
  void PaintPixel(size_t pixel, float strength, const Ink& ink);
  bool Paintable(size_t pixel) const { return _mask.empty() || _mask[pixel] != 0; }

  Image _original;
  Image _image;
  std::vector<float> _coverage;  // per pixel, 0..1
  std::vector<uint8_t> _mask;
  float _threshold;
  size_t _painted = 0;
  size_t _paintable = 0;
  PixelRect _dirty;
};

}  // namespace vindra
