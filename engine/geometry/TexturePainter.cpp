// Brush stamping with per-pixel coverage; the painted count changes only when a pixel's coverage
// crosses the threshold, so the fraction never needs a rescan.
#include "engine/geometry/TexturePainter.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace vindra {

using glm::dvec2;

// Turns texture coordinates into pixel positions and blends a brush into the working image there.
// Stamp places one disc and Stroke a row of them; both go through StampAt, which picks the pixels
// and passes them to PaintPixel, where colour, coverage and the painted count change together.
// Restore and SetPaintableMask reset or recount those totals in bulk. Touched rectangles gather in
// one dirty rectangle until TakeDirtyRect empties it.
PixelRect PixelRect::Union(const PixelRect& other) const {
  // Without these tests a default rectangle at (0, 0) would stretch the union to the origin.
  if (Empty()) return other;
  if (other.Empty()) return *this;
  const int x0 = std::min(x, other.x), y0 = std::min(y, other.y);
  const int x1 = std::max(x + width, other.x + other.width), y1 = std::max(y + height, other.y + other.height);
  return {x0, y0, x1 - x0, y1 - y0};
}

namespace {

// Strength of a stamp at squared distance d2 from its centre, before opacity.
struct Falloff {
  float radius, inner;

  Falloff(const Brush& brush)
      : radius(brush.radius), inner(brush.radius * (1.0f - Math::Clamp01(brush.softness))) {}
  float operator()(float d2) const {
    if (d2 <= inner * inner) return 1.0f;
    const float t = (std::sqrt(d2) - inner) / (radius - inner);
    // A smoothstep turned upside down: radius 16 and softness 0.5 give inner = 8, so at distance
    // 12 t is 0.5 and the strength 0.5.
    return t >= 1.0f ? 0.0f : 1.0f - t * t * (3.0f - 2.0f * t);
  }
};

// Clips segment a-b to the box [lo, hi] (Liang-Barsky); false when nothing of it is inside.
bool ClipSegment(dvec2& a, dvec2& b, const dvec2& lo, const dvec2& hi) {
  double t0 = 0, t1 = 1;
  const dvec2 d = b - a;
  // For each side of the box, p is how fast the segment moves outwards across it and q how far
  // inside it a lies.
  const double p[4] = {-d.x, d.x, -d.y, d.y}, q[4] = {a.x - lo.x, hi.x - a.x, a.y - lo.y, hi.y - a.y};
  for (int i = 0; i < 4; ++i) {
    // A segment parallel to this side is either wholly outside it or not limited by it; dividing
    // by p would fail.
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
  }
  if (t0 > t1) return false;
  // b goes first because both ends are computed from the old a. From x = -10 to 30 in a box 0..20,
  // t0 = 0.25 and t1 = 0.75 give 0 and 20.
  b = a + d * t1;
  a = a + d * t0;
  return true;
}

bool Finite(const dvec2& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

}  // namespace

// The threshold is kept above 0 so that an untouched pixel, with coverage 0, does not count as
// painted. A buffer without four bytes per pixel is dropped, since PaintPixel indexes by that
// layout.
TexturePainter::TexturePainter(Image original, float coverageThreshold)
    : _original(std::move(original)), _image(_original), _threshold(std::clamp(coverageThreshold, 1e-6f, 1.0f)) {
  if (_original.Empty() || _original.pixels.size() != size_t(_original.width) * _original.height * 4) {
    Debug::LogError("TexturePainter: the image has no pixels");
    _original = _image = Image();
  }
  _coverage.assign(size_t(std::max(_image.width, 0)) * std::max(_image.height, 0), 0.0f);
  _paintable = _coverage.size();
}

PixelRect TexturePainter::Stamp(vec2 uv, const Brush& brush) {
  return StampAt(dvec2(uv) * dvec2(_image.width, _image.height), brush);
}

PixelRect TexturePainter::Stroke(vec2 fromUv, vec2 toUv, const Brush& brush) {
  const dvec2 size(_image.width, _image.height);
  dvec2 a = dvec2(fromUv) * size, b = dvec2(toUv) * size;
  // Only the stretch that can reach the image is stamped, so a wild stroke costs no more than the image.
  const double r = brush.radius;
  // The box is widened by r because a centre that far outside can still reach edge pixels. Writing
  // !(r > 0) also turns away a NaN radius.
  if (_image.Empty() || !(r > 0) || !Finite(a) || !Finite(b) || !ClipSegment(a, b, dvec2(-r), size + r)) return {};
  // The floor of a quarter pixel keeps zero spacing from dividing by zero.
  const double step = std::max(double(brush.spacing) * r, 0.25);
  // Rounding up shrinks the gaps so the last stamp lands on b: length 10 with step 4 gives 3
  // steps, so 4 stamps 3.33 apart.
  const int steps = int(std::ceil(glm::length(b - a) / step));
  PixelRect touched;
  for (int i = 0; i <= steps; ++i) touched = touched.Union(StampAt(steps ? glm::mix(a, b, double(i) / steps) : a, brush));
  return touched;
}

PixelRect TexturePainter::StampAt(dvec2 c, const Brush& brush) {
  const double r = brush.radius;
  if (_image.Empty() || !(r > 0) || !Finite(c)) return {};
  // Pixel (x, y) has its centre at (x + 0.5, y + 0.5); it is stamped when that centre is within r.
  const double r2 = r * r;
  // For c.y = 10 and r = 2 the rows are 8 to 11. Clamping before the cast keeps huge values in int
  // range, and a disc beyond the image leaves y0 > y1, so no row runs.
  const int y0 = int(std::clamp(std::ceil(c.y - r - 0.5), 0.0, double(_image.height)));
  const int y1 = int(std::clamp(std::floor(c.y + r - 0.5), -1.0, double(_image.height - 1)));
  const Falloff falloff(brush);
  const float opacity = Math::Clamp01(brush.opacity);
  Ink ink{{}, brush.mode == BrushMode::Erase};
  for (int ch = 0; ch < 4; ++ch) ink.rgba[ch] = int(Math::Clamp01(brush.color[ch]) * 255.0f + 0.5f);
  // The bounds start inside out; xMax still at -1 after the loops means no pixel was painted.
  int xMin = _image.width, xMax = -1, yMin = _image.height, yMax = -1;
  for (int y = y0; y <= y1; ++y) {
    // Half the width of the disc at this row; the max guards the root against a slightly negative
    // rounding result.
    const double dy = y + 0.5 - c.y, half = std::sqrt(std::max(r2 - dy * dy, 0.0));
    const int x0 = int(std::clamp(std::ceil(c.x - half - 0.5), 0.0, double(_image.width)));
    const int x1 = int(std::clamp(std::floor(c.x + half - 0.5), -1.0, double(_image.width - 1)));
    bool rowTouched = false;
    for (int x = x0; x <= x1; ++x) {
      const double dx = x + 0.5 - c.x, d2 = dx * dx + dy * dy;
      if (d2 > r2) continue;
      const float strength = opacity * falloff(float(d2));
      // Pixels at the faded rim are left out of the touched rectangle too.
      if (strength <= 0) continue;
      PaintPixel(size_t(y) * _image.width + x, strength, ink);
      xMin = std::min(xMin, x);
      xMax = std::max(xMax, x);
      rowTouched = true;
    }
    // Rows are visited upwards, so the latest touched row is the highest.
    if (rowTouched) yMin = std::min(yMin, y), yMax = y;
  }
  if (xMax < 0) return {};
  const PixelRect touched{xMin, yMin, xMax - xMin + 1, yMax - yMin + 1};
  _dirty = _dirty.Union(touched);
  return touched;
}

void TexturePainter::PaintPixel(size_t pixel, float strength, const Ink& ink) {
  float& coverage = _coverage[pixel];
  const bool wasPainted = coverage >= _threshold;
  // Erasing adds coverage as well. Two stamps of strength 0.3 give 0.3, then 0.3 + 0.3 × 0.7 =
  // 0.51, so a threshold of 0.5 is crossed on the second.
  coverage += strength * (1.0f - coverage);
  if (!wasPainted && coverage >= _threshold && Paintable(pixel)) ++_painted;

  // Blend in 8.8 fixed point: weight 256 replaces the channel exactly.
  const int weight = int(strength * 256.0f + 0.5f);
  uint8_t* p = &_image.pixels[pixel * 4];
  if (ink.erase) {
    p[3] = uint8_t((p[3] * (256 - weight) + 128) >> 8);
    return;
  }
  // The difference may be negative and the shift rounds down: from 200 towards 100 at weight 128
  // the step is -50, giving 150.
  for (int ch = 0; ch < 4; ++ch) p[ch] = uint8_t(p[ch] + (((ink.rgba[ch] - p[ch]) * weight + 128) >> 8));
}

void TexturePainter::Restore() {
  _image = _original;
  std::fill(_coverage.begin(), _coverage.end(), 0.0f);
  _painted = 0;
  // Every pixel may differ from what was last taken, so the whole image is dirty. The mask and the
  // paintable total stay as they are.
  _dirty = _image.Empty() ? PixelRect{} : PixelRect{0, 0, _image.width, _image.height};
}

void TexturePainter::SetPaintableMask(std::vector<uint8_t> mask) {
  if (!mask.empty() && mask.size() != _coverage.size()) {
    Debug::LogError("TexturePainter: the paintable mask must have one entry per pixel");
    return;
  }
  _mask = std::move(mask);
  // Coverage is kept for masked-out pixels too, so a new mask can recount from it without
  // repainting.
  _paintable = _painted = 0;
  for (size_t i = 0; i < _coverage.size(); ++i) {
    if (!Paintable(i)) continue;
    ++_paintable;
    if (_coverage[i] >= _threshold) ++_painted;
  }
}

PixelRect TexturePainter::TakeDirtyRect() { return std::exchange(_dirty, PixelRect{}); }

}  // namespace vindra
