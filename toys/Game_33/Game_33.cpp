// The toy's build-list entry and its home-menu icon: a paper ball flying into a bin.
#include "toys/Game_33/Game_33.h"

#include <utility>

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
  const std::vector<vec2> bin{vec2(66, 14) * u, vec2(126, 14) * u, vec2(134, 80) * u, vec2(58, 80) * u};
  FillPolygon(icon, bin, white, 4 * u);
  FillRoundedRect(icon, vec2(52, 76) * u, vec2(140, 90) * u, 6 * u, white);
  for (const float x : {80.0f, 96.0f, 112.0f}) DrawLine(icon, vec2(x, 26) * u, vec2(x * 1.01f, 68) * u, 5 * u, erase);
  FillCircle(icon, vec2(40, 124) * u, 24 * u, white);
  for (const auto& [from, to] : {std::pair{vec2(28, 130), vec2(44, 118)}, {vec2(38, 138), vec2(52, 128)}, {vec2(30, 114), vec2(40, 108)}})
    DrawLine(icon, from * u, to * u, 3.5f * u, erase);
  for (const vec2 dot : {vec2(74, 134), vec2(92, 128), vec2(106, 114)}) FillCircle(icon, dot * u, 4.5f * u, white);
  return icon;
}

}  // namespace

ToyEntry Game_33Toy() {
  return {{"Game_33", UIMain::ReturnName(30), Hex(0xbfe0f5), DrawTrashIcon}, BuildTrashScene, TrashClips()};
}

}  // namespace vindra
