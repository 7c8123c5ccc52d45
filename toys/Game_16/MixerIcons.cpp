// Waves, a rain cloud, a flame, a winding stream, a bird, a moon with a star and a keyboard,
// drawn on a 100-unit grid.
#include "toys/Game_16/MixerIcons.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/procedural/ImageDraw.h"
#include "engine/procedural/Outlines2D.h"

namespace vindra::game16 {

namespace {

// Paints seven white icons on clear square images. Each function lays out its shapes on the grid,
// with y growing upwards, and scales them by u: at size 200, u is 2 and the point (50, 24) lands
// on (100, 48). Paint order matters throughout, since an erasing shape cuts only what is already
// there, and whatever should stay whole inside or near the cut has to follow it.
const Paint kWhite{Colors::white};
const Paint kErase{Colors::white, PaintMode::Erase};

// A wave of `crests` crests between x = from and x = to around height y, in grid units.
std::vector<vec2> Wave(float from, float to, float y, float amplitude, float crests, float u) {
  std::vector<vec2> points;
  constexpr int kSteps = 36;
  // The loop includes kSteps, giving 37 points, so that the last one lies exactly at `to`. The
  // points come out already scaled by u.
  for (int i = 0; i <= kSteps; ++i) {
    const float t = static_cast<float>(i) / kSteps;
    points.push_back(
        vec2(from + (to - from) * t, y + amplitude * std::sin(2 * std::numbers::pi_v<float> * crests * t)) * u);
  }
  return points;
}

// The outer circles end where the base does: -14 - 14 = -28 on the left, 20 + 12 = 32 on the
// right, and both reach down to -14. Changing one of these shapes alone would break the flat
// bottom or leave a step at the side.
void Cloud(Image& icon, vec2 at, float u) {
  FillCircle(icon, (at + vec2(-14, 0)) * u, 14 * u, kWhite);
  FillCircle(icon, (at + vec2(4, 8)) * u, 18 * u, kWhite);
  FillCircle(icon, (at + vec2(20, -2)) * u, 12 * u, kWhite);
  FillRoundedRect(icon, (at + vec2(-28, -14)) * u, (at + vec2(32, 2)) * u, 8 * u, kWhite);
}

}  // namespace

Image DrawSeaIcon(int size) {
  Image icon(size, size, Colors::clear);
  const float u = size / 100.0f;
  DrawPolyline(icon, Wave(14, 86, 62, 7, 2, u), 8 * u, kWhite);
  DrawPolyline(icon, Wave(14, 86, 42, 7, 2, u), 8 * u, kWhite);
  // One and a half periods still end at the wave's middle height, as the sine of 3 pi is 0, so
  // both ends of the shorter wave sit level.
  DrawPolyline(icon, Wave(24, 76, 24, 5, 1.5f, u), 7 * u, kWhite);
  return icon;
}

Image DrawRainIcon(int size) {
  Image icon(size, size, Colors::clear);
  const float u = size / 100.0f;
  Cloud(icon, {48, 62}, u);
  // Each drop slants down to the left, the first from (30, 30) to (26, 18). The cloud's base is at
  // 62 - 14 = 48, which leaves the drops clear of it.
  for (const vec2 drop : {vec2(30, 30), vec2(50, 24), vec2(70, 30)})
    DrawLine(icon, drop * u, (drop + vec2(-4, -12)) * u, 6 * u, kWhite);
  return icon;
}

// A flame whose tip leans, its heart showing, over two crossed logs.
Image DrawFireIcon(int size) {
  Image icon(size, size, Colors::clear);
  const float u = size / 100.0f;
  FillPolygon(icon, PlacedOutline(TeardropOutline(22, 50), vec2(50, 46) * u, -8, u), kWhite, 1 * u);
  FillPolygon(icon, PlacedOutline(TeardropOutline(10, 24), vec2(51, 38) * u, -4, u), kErase);
  // The logs follow the erased heart, so that its cut cannot touch them.
  DrawLine(icon, vec2(24, 14) * u, vec2(76, 22) * u, 8 * u, kWhite);
  DrawLine(icon, vec2(24, 22) * u, vec2(76, 14) * u, 8 * u, kWhite);
  return icon;
}

Image DrawRiverIcon(int size) {
  Image icon(size, size, Colors::clear);
  const float u = size / 100.0f;
  for (const float x : {34.0f, 56.0f}) {
    std::vector<vec2> stream;
    for (int i = 0; i <= 30; ++i) {
      const float t = static_cast<float>(i) / 30;
      // One full sine period plus a drift of 8 to the right: the stream at 34 runs from (34, 86)
      // to (42, 14). Both streams share the formula, so they stay 22 apart all the way down.
      stream.push_back(vec2(x + 10 * std::sin(t * 2 * std::numbers::pi_v<float>) + 8 * t, 86 - 72 * t) * u);
    }
    DrawPolyline(icon, stream, 7 * u, kWhite);
  }
  FillCircle(icon, vec2(82, 24) * u, 7 * u, kWhite);  // a pebble by the bank
  FillCircle(icon, vec2(20, 72) * u, 5 * u, kWhite);
  return icon;
}

// A small bird perched, facing right, its wing raised.
Image DrawBirdIcon(int size) {
  Image icon(size, size, Colors::clear);
  const float u = size / 100.0f;
  std::vector<vec2> body;
  constexpr int kSteps = 36;
  // Stops short of kSteps because a polygon closes itself, unlike the open lines above. The points
  // stay in grid units, as PlacedOutline is handed u.
  for (int i = 0; i < kSteps; ++i) {
    const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kSteps;
    body.push_back(vec2(26 * std::cos(a), 16 * std::sin(a)));
  }
  FillPolygon(icon, PlacedOutline(body, vec2(46, 44) * u, 12, u), kWhite);
  FillCircle(icon, vec2(70, 60) * u, 12 * u, kWhite);
  FillPolygon(icon, PlacedOutline({{80, 64}, {94, 60}, {80, 56}}, {0, 0}, 0, u), kWhite);        // the beak
  FillPolygon(icon, PlacedOutline({{26, 40}, {6, 34}, {12, 48}}, {0, 0}, 0, u), kWhite, 2 * u);  // the tail
  FillPolygon(icon, PlacedOutline({{34, 50}, {56, 52}, {30, 80}}, {0, 0}, 0, u), kErase,
              5 * u);  // a gap round the wing
  // Comes after the wider erased triangle, so that the wing stays whole with a clear band between
  // it and the body.
  FillPolygon(icon, PlacedOutline({{36, 52}, {54, 53}, {32, 76}}, {0, 0}, 0, u), kWhite, 2 * u);
  // The eye is a hole in the head, so the head must be painted first.
  FillCircle(icon, vec2(73, 62) * u, 2.5f * u, kErase);
  DrawLine(icon, vec2(44, 28) * u, vec2(42, 16) * u, 3 * u, kWhite);  // legs
  DrawLine(icon, vec2(54, 28) * u, vec2(54, 16) * u, 3 * u, kWhite);
  return icon;
}

Image DrawStarIcon(int size) {
  Image icon(size, size, Colors::clear);
  const float u = size / 100.0f;
  FillCircle(icon, vec2(44, 48) * u, 30 * u, kWhite);
  // Cutting a disc set up and to the right out of the full one leaves a crescent open on that
  // side. The stars are drawn afterwards because they can reach into the erased disc.
  FillCircle(icon, vec2(58, 60) * u, 26 * u, kErase);
  FillPolygon(icon, PlacedOutline(StarOutline(4, 14, 4), vec2(74, 30) * u, 0, u), kWhite, 1 * u);
  FillPolygon(icon, PlacedOutline(StarOutline(4, 8, 2.5f), vec2(80, 76) * u, 0, u), kWhite);
  return icon;
}

Image DrawKeyboardIcon(int size) {
  Image icon(size, size, Colors::clear);
  const float u = size / 100.0f;
  FillRoundedRect(icon, vec2(10, 24) * u, vec2(90, 76) * u, 10 * u, kWhite);
  for (int row = 0; row < 3; ++row)
    for (int key = 0; key < 6; ++key) {
      // Keys are 8 wide at steps of 12, leaving gaps of 4, and the middle row is shifted by 4 like
      // a real keyboard's.
      const vec2 at(20 + 12.0f * key + (row == 1 ? 4.0f : 0.0f), 62 - 12.0f * row);
      // Drops only the last key of the shifted row: it would start at 20 + 60 + 4 = 84 and end at
      // 92, past the board's edge at 90. The other rows end at 88.
      if (at.x > 82) continue;
      FillRoundedRect(icon, at * u, (at + vec2(8, 7)) * u, 2 * u, kErase);
    }
  // The lowest row of keys starts at 62 - 24 = 38, so a bar ending at 36 leaves 2 units of white
  // between them.
  FillRoundedRect(icon, vec2(30, 30) * u, vec2(70, 36) * u, 2 * u, kErase);  // the space bar
  return icon;
}

}  // namespace vindra::game16
