// The toy's build-list entry and its home-menu icon: a blob dented by a fingertip.
#include "toys/Game_20/Game_20.h"

#include "engine/procedural/ImageDraw.h"
#include "toys/Game_20/scene.h"
#include "ui/UIMain.h"

namespace vindra {

namespace {

// A lumpy pile of slime on a flat base, a fingertip pressed in from the upper right, a glossy streak.
Image DrawSlimeIcon(int size) {
  Image icon(size, size, Colors::clear);
  const float u = size / 160.0f;  // drawn on a 160-unit grid
  const Paint white{Colors::white};
  const Paint erase{Colors::white, PaintMode::Erase};

  FillRoundedRect(icon, vec2(14, 28) * u, vec2(146, 66) * u, 18 * u, white);
  FillCircle(icon, vec2(50, 62) * u, 32 * u, white);
  FillCircle(icon, vec2(92, 70) * u, 38 * u, white);
  FillCircle(icon, vec2(126, 50) * u, 22 * u, white);

  const vec2 knuckle = vec2(136, 140) * u, tip = vec2(104, 98) * u;
  DrawLine(icon, knuckle, tip, 42 * u, erase);
  DrawLine(icon, knuckle, tip, 28 * u, white);

  DrawArc(icon, vec2(50, 62) * u, 22 * u, 120, 170, 7 * u, erase);
  FillCircle(icon, vec2(66, 80) * u, 4 * u, erase);
  return icon;
}

}  // namespace

ToyEntry Game_20Toy() { return {{"Game_20", UIMain::ReturnName(11), Hex(0xc9b6f2), DrawSlimeIcon}, BuildSlimeScene}; }

}  // namespace vindra
