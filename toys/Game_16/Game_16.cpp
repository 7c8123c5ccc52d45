// The toy's build-list entry and its home-menu icon: three mixer sliders at different heights.
#include "toys/Game_16/Game_16.h"

#include "engine/procedural/ImageDraw.h"
#include "toys/Game_16/scene.h"
#include "ui/UIMain.h"

namespace vindra {

namespace {

Image DrawMixerIcon(int size) {
  Image icon(size, size, Colors::clear);
  const float u = size / 160.0f;  // drawn on a 160-unit grid
  const Paint white{Colors::white};
  const Paint erase{Colors::white, PaintMode::Erase};
  constexpr float kColumns[] = {44, 80, 116}, kKnobs[] = {96, 56, 112};
  for (int i = 0; i < 3; ++i) {
    FillRoundedRect(icon, vec2(kColumns[i] - 5, 22) * u, vec2(kColumns[i] + 5, 138) * u, 5 * u, white);
    FillCircle(icon, vec2(kColumns[i], kKnobs[i]) * u, 19 * u, erase);
    FillCircle(icon, vec2(kColumns[i], kKnobs[i]) * u, 14 * u, white);
  }
  return icon;
}

}  // namespace

ToyEntry Game_16Toy() { return {{"Game_16", UIMain::ReturnName(7), Hex(0xb5e3d5), DrawMixerIcon}, BuildAmbientScene}; }

}  // namespace vindra
