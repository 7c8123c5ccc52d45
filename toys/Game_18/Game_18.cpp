// The toy's build-list entry and its home-menu icon.
#include "toys/Game_18/Game_18.h"

#include <array>

#include "engine/procedural/ImageDraw.h"
#include "toys/Game_18/CornSounds.h"
#include "toys/Game_18/scene.h"
#include "ui/UIMain.h"

namespace vindra {

namespace {

// A cob standing up, dimpled with kernels, its two husk leaves opening away at its foot.
Image DrawCornIcon(int size) {
  Image icon(size, size, Colors::clear);
  const float s = static_cast<float>(size);
  const Paint erase{Colors::white, PaintMode::Erase};
  FillRoundedRect(icon, vec2(0.35f, 0.28f) * s, vec2(0.65f, 0.92f) * s, 0.15f * s, {});
  for (int row = 0; row < 5; ++row)
    for (int column = 0; column < 3; ++column)
      FillCircle(icon, vec2(0.42f + 0.08f * column, 0.46f + 0.09f * row) * s, 0.024f * s, erase);
  const std::array<vec2, 6> left{vec2(0.5f, 0.08f), vec2(0.3f, 0.2f), vec2(0.14f, 0.4f), vec2(0.1f, 0.62f),
                                 vec2(0.3f, 0.42f), vec2(0.47f, 0.3f)};
  std::array<vec2, 6> right{};
  for (size_t i = 0; i < left.size(); ++i) right[i] = vec2(1 - left[i].x, left[i].y);
  for (std::array<vec2, 6> leaf : {left, right}) {
    for (vec2& p : leaf) p *= s;
    FillPolygon(icon, leaf, {Colors::white, PaintMode::Erase}, 0.035f * s);  // a gap around the leaf
    FillPolygon(icon, leaf, {}, 0.01f * s);
  }
  return icon;
}

}  // namespace

ToyEntry Game_18Toy() {
  return {{"Game_18", UIMain::ReturnName(9), Hex(0xffdf8a), DrawCornIcon}, BuildCornScene, CornSounds()};
}

}  // namespace vindra
