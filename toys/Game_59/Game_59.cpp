// The toy's build-list entry and its home-menu icon: a fish with bubbles.
#include "toys/Game_59/Game_59.h"

#include <array>
#include <cmath>

#include "engine/procedural/ImageDraw.h"
#include "toys/Game_59/AquariumSounds.h"
#include "toys/Game_59/scene.h"

namespace vindra {

namespace {

// A plump fish swimming left, its eye cut out, and three bubbles rising before it.
Image DrawAquariumIcon(int size) {
  Image icon(size, size, Colors::clear);
  const float u = size / 160.0f;
  std::vector<vec2> body;
  for (int i = 0; i < 32; ++i) {
    const float a = 6.2832f * static_cast<float>(i) / 32;
    body.push_back(vec2(78 + 40 * std::cos(a), 70 + 28 * std::sin(a)) * u);
  }
  FillPolygon(icon, body, {});
  FillPolygon(icon, std::vector<vec2>{vec2(112, 70) * u, vec2(142, 96) * u, vec2(136, 70) * u, vec2(142, 44) * u}, {}, 3 * u);
  FillCircle(icon, vec2(56, 76) * u, 6 * u, {Colors::white, PaintMode::Erase});
  DrawArc(icon, vec2(96, 70) * u, 18 * u, 120, 240, 4 * u, {Colors::white, PaintMode::Erase});
  for (const auto& [x, y, r] : {std::array<float, 3>{30, 104, 10}, {44, 126, 8}, {28, 144, 6}}) {
    FillCircle(icon, vec2(x, y) * u, r * u, {});
    FillCircle(icon, vec2(x, y) * u, (r - 4) * u, {Colors::white, PaintMode::Erase});
  }
  return icon;
}

}  // namespace

ToyEntry Game_59Toy() {
  return {{"Game_59", "Aquarium", Hex(0x9fd8e8), DrawAquariumIcon}, BuildAquariumScene, AquariumClips()};
}

}  // namespace vindra
