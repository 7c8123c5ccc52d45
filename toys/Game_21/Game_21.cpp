// The toy's build-list entry and its home-menu icon.
#include "toys/Game_21/Game_21.h"

#include "engine/procedural/ImageDraw.h"
#include "toys/Game_21/WrapSounds.h"
#include "toys/Game_21/scene.h"

namespace vindra {

namespace {

// A square of bubble wrap, one bubble popped flat.
Image DrawBubbleWrapIcon(int size) {
  Image icon(size, size, Colors::clear);
  const float s = static_cast<float>(size);
  FillRoundedRect(icon, vec2(0.1f) * s, vec2(0.9f) * s, 0.12f * s, {});
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) {
      const vec2 centre = vec2(0.27f + 0.23f * column, 0.27f + 0.23f * row) * s;
      FillCircle(icon, centre, 0.09f * s, {Colors::white, PaintMode::Erase});
      if (row == 1 && column == 1) continue;  // popped: only its ring shows
      FillCircle(icon, centre, 0.06f * s, {});
    }
  FillCircle(icon, vec2(0.5f) * s, 0.09f * s, {Color(1, 1, 1, 0.45f)});
  return icon;
}

}  // namespace

ToyEntry Game_21Toy() {
  return {{"Game_21", "Bubble Wrap", Hex(0xb8e2f2), DrawBubbleWrapIcon}, BuildBubbleFieldScene, game21::WrapSounds()};
}

}  // namespace vindra
