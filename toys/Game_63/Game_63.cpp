// The toy's build-list entry and its home-menu icon.
#include "toys/Game_63/Game_63.h"

#include "engine/procedural/ImageDraw.h"
#include "toys/Game_63/scene.h"

namespace vindra {

namespace {

// A rounded board with three rows of domes, each in its hole.
Image DrawPopItIcon(int size) {
  Image icon(size, size, Colors::clear);
  const float s = static_cast<float>(size);
  FillRoundedRect(icon, vec2(0.1f * s), vec2(0.9f * s), 0.2f * s, {});
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) {
      const vec2 centre = vec2(0.27f + 0.23f * column, 0.27f + 0.23f * row) * s;
      FillCircle(icon, centre, 0.095f * s, {Colors::white, PaintMode::Erase});
      FillCircle(icon, centre, 0.065f * s, {});
    }
  return icon;
}

}  // namespace

ToyEntry Game_63Toy() { return {{"Game_63", "Pop It", Hex(0xf7a8b8), DrawPopItIcon}, BuildPopItScene}; }

}  // namespace vindra
