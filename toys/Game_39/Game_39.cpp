// The toy's build-list entry and its home-menu icon: a row of dominoes toppling.
#include "toys/Game_39/Game_39.h"

#include <cmath>

#include "engine/procedural/ImageDraw.h"
#include "toys/Game_39/DominoSounds.h"
#include "toys/Game_39/scene.h"
#include "ui/UIMain.h"

namespace vindra {

namespace {

// Four tiles, each leaning a little more than the last, pips cut out of the upright one.
Image DrawDominoIcon(int size) {
  Image icon(size, size, Colors::clear);
  const float u = size / 160.0f;
  for (int i = 0; i < 4; ++i) {
    const float lean = 0.5f * static_cast<float>(3 - i) / 3;  // radians: the first has fallen furthest
    const vec2 foot = vec2(30 + 32 * i, 24) * u;
    const vec2 up = vec2(std::sin(lean), std::cos(lean)), across = vec2(up.y, -up.x);
    const float w = 11 * u, h = 100 * u;
    const std::vector<vec2> tile{foot - across * w, foot + across * w, foot + across * w + up * h, foot - across * w + up * h};
    FillPolygon(icon, tile, {}, 4 * u);
    if (i == 3)
      for (const float along : {26.0f, 50.0f, 74.0f}) FillCircle(icon, foot + up * along * u, 5 * u, {Colors::white, PaintMode::Erase});
  }
  return icon;
}

}  // namespace

ToyEntry Game_39Toy() {
  return {{"Game_39", UIMain::ReturnName(36), Hex(0xf7d29c), DrawDominoIcon}, BuildDominoScene, DominoClips()};
}

}  // namespace vindra
