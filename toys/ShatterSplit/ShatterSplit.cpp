// The toy's build-list entry and its home-menu icon.
#include "toys/ShatterSplit/ShatterSplit.h"

#include <array>

#include "engine/procedural/ImageDraw.h"
#include "toys/ShatterSplit/scene.h"
#include "ui/UIMain.h"

namespace vindra {

namespace {

// Shapes are given as fractions of the icon's side, so they suit any size: at 200 pixels, (0.34,
// 0.12) becomes (68, 24).
template <size_t N>
std::array<vec2, N> Scaled(const std::array<vec2, N>& points, float size) {
  std::array<vec2, N> pixels;
  for (size_t i = 0; i < N; ++i) pixels[i] = points[i] * size;
  return pixels;
}

// A round jar split by a zigzag crack, with two shards flying off to the right.
Image DrawShatterIcon(int size) {
  Image icon(size, size, Colors::clear);
  const float s = static_cast<float>(size);
  const std::array<vec2, 10> jar{{{0.34f, 0.12f}, {0.56f, 0.12f}, {0.7f, 0.3f}, {0.72f, 0.52f}, {0.64f, 0.72f},
                                  {0.52f, 0.84f}, {0.38f, 0.84f}, {0.26f, 0.72f}, {0.18f, 0.52f}, {0.2f, 0.3f}}};
  FillPolygon(icon, Scaled(jar, s), {}, 0.04f * s);
  const std::array<vec2, 6> crack{{{0.47f, 0.9f}, {0.42f, 0.68f}, {0.52f, 0.55f}, {0.4f, 0.4f}, {0.5f, 0.26f}, {0.44f, 0.06f}}};
  // Erasing cuts through to the clear background, so the jar must be filled first. The crack runs
  // from 0.9 down to 0.06, past the jar's 0.84 and 0.12, so it parts the jar completely.
  DrawPolyline(icon, Scaled(crack, s), 0.05f * s, {Colors::white, PaintMode::Erase});
  const std::array<vec2, 3> shardA{{{0.78f, 0.62f}, {0.9f, 0.7f}, {0.8f, 0.76f}}};
  const std::array<vec2, 3> shardB{{{0.8f, 0.4f}, {0.92f, 0.44f}, {0.84f, 0.5f}}};
  for (const auto& shard : {shardA, shardB}) FillPolygon(icon, Scaled(shard, s), {}, 0.01f * s);
  return icon;
}

}  // namespace

// The icon and scene builders are handed over as functions and don't run here, while the name is
// looked up during this call.
ToyEntry ShatterSplitToy() { return {{"ShatterSplit", UIMain::ReturnName(12), Hex(0xa8c8ff), DrawShatterIcon}, BuildShatterScene}; }

}  // namespace vindra
