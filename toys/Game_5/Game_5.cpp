// The toy's build-list entry and its home-menu icon.
#include "toys/Game_5/Game_5.h"

#include "engine/procedural/ImageDraw.h"
#include "toys/Game_5/SeedSounds.h"
#include "toys/Game_5/scene.h"

namespace vindra {

namespace {

// A watermelon slice with its seeds, and a pick lifting one out.
Image DrawSeedIcon(int size) {
  // Shapes are laid out in fractions of the icon and multiplied by `s`, so the drawing keeps its
  // proportions at any size.
  Image icon(size, size, Colors::clear);
  const float s = static_cast<float>(size);
  const Paint erase{Colors::white, PaintMode::Erase};
  // The outline is the wedge's tip followed by 17 points on an arc from 242 to 298 degrees,
  // centred on 270.
  std::vector<vec2> slice{vec2(0.42f, 0.84f) * s};
  for (int i = 0; i <= 16; ++i) {
    const float a = (242 + 56.0f * i / 16) * Math::Deg2Rad;
    slice.push_back(vec2(0.42f, 0.84f) * s + 0.72f * s * vec2(std::cos(a), std::sin(a)));
  }
  FillPolygon(icon, slice, {}, 0.02f * s);
  // The erased line runs 0.1 inside the slice's edge and stops 2 degrees short of either side, so
  // the rind stays joined to the flesh.
  DrawArc(icon, vec2(0.42f, 0.84f) * s, 0.62f * s, 244, 296, 0.035f * s, erase);
  for (const vec2 seed : {vec2(0.3f, 0.46f), vec2(0.5f, 0.5f), vec2(0.4f, 0.34f), vec2(0.58f, 0.3f), vec2(0.24f, 0.26f)})
    FillCircle(icon, seed * s, 0.04f * s, erase);
  DrawLine(icon, vec2(0.68f, 0.56f) * s, vec2(0.92f, 0.92f) * s, 0.06f * s, {});
  FillCircle(icon, vec2(0.68f, 0.56f) * s, 0.065f * s, {});
  return icon;
}

}  // namespace

ToyEntry Game_5Toy() { return {{"Game_5", "Seed Picking", Hex(0xffb3b8), DrawSeedIcon}, BuildSeedScene, SeedSounds()}; }

}  // namespace vindra
