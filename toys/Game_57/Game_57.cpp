// The toy's build-list entry and its home-menu icon.
#include "toys/Game_57/Game_57.h"

#include "engine/procedural/ImageDraw.h"
#include "toys/Game_57/scene.h"

namespace vindra {

namespace {

// A rounded sheet with rows of 3, 4 and 3 bubbles, each in its hole.
Image DrawBubbleSheetIcon(int size) {
  Image icon(size, size, Colors::clear);
  const float s = static_cast<float>(size);
  FillRoundedRect(icon, vec2(0.08f, 0.16f) * s, vec2(0.92f, 0.84f) * s, 0.26f * s, {});
  const int rows[] = {3, 4, 3};
  for (int r = 0; r < 3; ++r)
    for (int k = 0; k < rows[r]; ++k) {
      const vec2 centre = vec2(0.5f + (k - (rows[r] - 1) / 2.0f) * 0.19f, 0.7f - 0.2f * r) * s;
      FillCircle(icon, centre, 0.08f * s, {Colors::white, PaintMode::Erase});
      FillCircle(icon, centre, 0.055f * s, {});
    }
  return icon;
}

}  // namespace

ToyEntry Game_57Toy() { return {{"Game_57", "Bubble Sheet", Hex(0xa8d8f0), DrawBubbleSheetIcon}, BuildBubbleSheetScene}; }

}  // namespace vindra
