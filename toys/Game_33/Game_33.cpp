// The toy's build-list entry and its home-menu icon: a paper ball flying into a bin.
#include "toys/Game_33/Game_33.h"

#include "engine/procedural/ImageDraw.h"
#include "toys/Game_33/TrashSounds.h"
#include "toys/Game_33/scene.h"
#include "ui/UIMain.h"

namespace vindra {

namespace {

// A tapered bin with a rim and ribs, and a crumpled ball on its dotted arc above it.
Image DrawTrashIcon(int size) {
  Image icon(size, size, Colors::clear);
  const float u = size / 160.0f;
  const Paint white{Colors::white};
  const Paint erase{Colors::white, PaintMode::Erase};
  const std::vector<vec2> bin{vec2(58, 18) * u, vec2(122, 18) * u, vec2(130, 86) * u, vec2(50, 86) * u};
  FillPolygon(icon, bin, white, 4 * u);
  FillRoundedRect(icon, vec2(44, 82) * u, vec2(136, 96) * u, 6 * u, white);
  for (const float x : {72.0f, 90.0f, 108.0f}) DrawLine(icon, vec2(x, 30) * u, vec2(x * 1.01f, 74) * u, 5 * u, erase);
  FillCircle(icon, vec2(34, 128) * u, 17 * u, white);
  DrawLine(icon, vec2(27, 134) * u, vec2(39, 124) * u, 3 * u, erase);
  for (const vec2 dot : {vec2(58, 138), vec2(80, 136), vec2(98, 126)}) FillCircle(icon, dot * u, 4 * u, white);
  return icon;
}

}  // namespace

ToyEntry Game_33Toy() {
  return {{"Game_33", UIMain::ReturnName(30), Hex(0xbfe0f5), DrawTrashIcon}, BuildTrashScene, TrashClips()};
}

}  // namespace vindra
