// The toy's build-list entry and its home-menu icon.
#include "toys/Game_29/Game_29.h"

#include <array>

#include "engine/procedural/ImageDraw.h"
#include "toys/Game_29/WipeSounds.h"
#include "toys/Game_29/scene.h"
#include "toys/Kit/WindowView.h"
#include "ui/UIMain.h"

namespace vindra {

namespace {

// A window pane with a wiped swirl cleared through it and a few drops.
Image DrawWipingIcon(int size) {
  Image icon = DrawPaneIcon(size);
  const float s = static_cast<float>(size);
  const std::array<vec2, 5> swipe{{{0.3f, 0.62f}, {0.45f, 0.72f}, {0.62f, 0.62f}, {0.46f, 0.48f}, {0.68f, 0.34f}}};
  std::array<vec2, 5> pixels;
  for (size_t i = 0; i < swipe.size(); ++i) pixels[i] = swipe[i] * s;
  DrawPolyline(icon, pixels, 0.11f * s, {Colors::white, PaintMode::Erase});
  for (const vec3 drop : {vec3(0.28f, 0.28f, 0.03f), vec3(0.74f, 0.76f, 0.025f)})
    FillCircle(icon, vec2(drop) * s, drop.z * s, {Colors::white, PaintMode::Erase});
  return icon;
}

}  // namespace

ToyEntry Game_29Toy() {
  return {{"Game_29", UIMain::ReturnName(27), Hex(0xa9dcd6), DrawWipingIcon}, BuildGlassWipingScene, WipeSounds()};
}

}  // namespace vindra
