// The toy's build-list entry and its home-menu icon.
#include "toys/Game_64/Game_64.h"

#include "engine/procedural/ImageDraw.h"
#include "engine/procedural/Outlines2D.h"
#include "toys/Game_64/scene.h"

namespace vindra {

namespace {

// A heart with a few domes, each in its hole.
Image DrawPopShapesIcon(int size) {
  Image icon(size, size, Colors::clear);
  const float s = static_cast<float>(size);
  std::vector<vec2> heart;
  for (const vec2& p : HeartOutline(0.84f, 64)) heart.push_back((p + vec2(0.5f, 0.47f)) * s);
  FillPolygon(icon, heart, {}, 0.02f * s);
  const vec2 cells[] = {{0.33f, 0.62f}, {0.67f, 0.62f}, {0.5f, 0.45f}, {0.33f, 0.42f}, {0.67f, 0.42f}, {0.5f, 0.25f}};
  for (const vec2& c : cells) {
    FillCircle(icon, c * s, 0.085f * s, {Colors::white, PaintMode::Erase});
    FillCircle(icon, c * s, 0.058f * s, {});
  }
  return icon;
}

}  // namespace

ToyEntry Game_64Toy() { return {{"Game_64", "Pop Shapes", Hex(0xc9b6f2), DrawPopShapesIcon}, BuildPopShapesScene}; }

}  // namespace vindra
