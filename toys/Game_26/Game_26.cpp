// The toy's build-list entry and its home-menu icon.
#include "toys/Game_26/Game_26.h"

#include <array>

#include "engine/procedural/ImageDraw.h"
#include "toys/Game_26/scene.h"
#include "ui/UIMain.h"

namespace vindra {

namespace {

// A plate seen from above, broken in two with a shard flying off.
Image DrawPlateIcon(int size) {
  Image icon(size, size, Colors::clear);
  const float s = static_cast<float>(size);
  const Paint erase{Colors::white, PaintMode::Erase};
  const vec2 centre = vec2(0.44f, 0.48f) * s;
  FillCircle(icon, centre, 0.36f * s, {});
  FillCircle(icon, centre, 0.24f * s, {Colors::white * Color(1, 1, 1, 0.45f), PaintMode::Erase});
  const std::array<vec2, 5> crack{{{0.5f, 0.88f}, {0.4f, 0.66f}, {0.52f, 0.5f}, {0.38f, 0.32f}, {0.46f, 0.08f}}};
  std::array<vec2, 5> pixels;
  for (size_t i = 0; i < crack.size(); ++i) pixels[i] = crack[i] * s;
  DrawPolyline(icon, pixels, 0.05f * s, erase);
  const std::array<vec2, 3> shard{{vec2(0.84f, 0.7f) * s, vec2(0.95f, 0.8f) * s, vec2(0.82f, 0.86f) * s}};
  FillPolygon(icon, shard, {}, 0.01f * s);
  return icon;
}

}  // namespace

ToyEntry Game_26Toy() { return {{"Game_26", UIMain::ReturnName(24), Hex(0xa9cdf2), DrawPlateIcon}, BuildPlateScene}; }

}  // namespace vindra
