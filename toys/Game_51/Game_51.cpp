// The toy's build-list entry and its home-menu icon: bars of falling length on two rails and a mallet.
#include "toys/Game_51/Game_51.h"

#include "engine/procedural/ImageDraw.h"
#include "toys/Game_51/scene.h"
#include "ui/UIMain.h"

namespace vindra {

namespace {

Image DrawXylophoneIcon(int size) {
  Image icon(size, size, Colors::clear);
  const float u = size / 160.0f;  // drawn on a 160-unit grid
  const Paint white{Colors::white};
  const Paint erase{Colors::white, PaintMode::Erase};
  constexpr int kBars = 5;
  for (int i = 0; i < kBars; ++i) {
    const float half = 56 - 8.0f * i, y = 30 + 22.0f * i;
    FillRoundedRect(icon, vec2(76 - half, y) * u, vec2(76 + half, y + 15) * u, 6 * u, white);
    for (const float side : {-0.55f, 0.55f}) FillCircle(icon, vec2(76 + side * half, y + 7.5f) * u, 3 * u, erase);
  }
  DrawLine(icon, vec2(96, 84) * u, vec2(146, 140) * u, 18 * u, erase);  // a gap around the mallet
  DrawLine(icon, vec2(100, 88) * u, vec2(146, 140) * u, 7 * u, white);
  FillCircle(icon, vec2(98, 86) * u, 19 * u, erase);
  FillCircle(icon, vec2(98, 86) * u, 13 * u, white);
  return icon;
}

}  // namespace

ToyEntry Game_51Toy() {
  return {{"Game_51", UIMain::ReturnName(8), Hex(0xa9c8f5), DrawXylophoneIcon}, BuildXylophoneScene};
}

}  // namespace vindra
