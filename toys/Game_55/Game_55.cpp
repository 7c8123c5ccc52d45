// The toy's build-list entry and its home-menu icon.
#include "toys/Game_55/Game_55.h"

#include <array>
#include <cmath>

#include "engine/procedural/ImageDraw.h"
#include "toys/Game_55/PaneSounds.h"
#include "toys/Game_55/scene.h"
#include "toys/Kit/WindowView.h"

namespace vindra {

namespace {

// A rounded pane with a star crack through it.
Image DrawBrokenGlassIcon(int size) {
  Image icon = DrawPaneIcon(size);
  const float s = static_cast<float>(size);
  const vec2 centre = vec2(0.46f, 0.56f) * s;
  const std::array<float, 7> reach{0.3f, 0.22f, 0.34f, 0.26f, 0.36f, 0.24f, 0.3f};
  for (size_t i = 0; i < reach.size(); ++i) {
    // Seven rays share the full turn, about 51 degrees apart, the first at 0.4 radians.
    const float angle = 0.4f + 2 * Math::Pi * static_cast<float>(i) / reach.size();
    const vec2 out(std::cos(angle), std::sin(angle)), side(-out.y, out.x);
    // The middle point lies halfway out and 6% of the reach to one side, which kinks the ray: at
    // size 100 the first ends 30 pixels out and bends 1.8 pixels aside.
    const std::array<vec2, 3> ray{centre, centre + (out * 0.5f + side * 0.06f) * reach[i] * s, centre + out * reach[i] * s};
    // Erasing cuts the ray out of the pane, so the pane has to be drawn first.
    DrawPolyline(icon, ray, 0.035f * s, {Colors::white, PaintMode::Erase});
  }
  // At 0.12 of the size the ring crosses every ray, as the shortest reaches 0.22.
  DrawArc(icon, centre, 0.12f * s, 0, 360, 0.03f * s, {Colors::white, PaintMode::Erase});
  return icon;
}

}  // namespace

ToyEntry Game_55Toy() {
  return {{"Game_55", "Broken Glass", Hex(0xb3def0), DrawBrokenGlassIcon}, BuildBrokenGlassScene, PaneSounds()};
}

}  // namespace vindra
