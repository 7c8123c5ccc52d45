// The toy's build-list entry and its home-menu icon.
#include "toys/Game_65/Game_65.h"

#include "engine/procedural/ImageDraw.h"
#include "toys/Game_65/ShredSounds.h"
#include "toys/Game_65/scene.h"

namespace vindra {

namespace {

// A sheet going into a shredder and coming out below in strips.
Image DrawShredderIcon(int size) {
  Image icon(size, size, Colors::clear);
  const float s = static_cast<float>(size);
  FillRoundedRect(icon, vec2(0.3f, 0.62f) * s, vec2(0.7f, 0.94f) * s, 0.03f * s, {});
  FillRoundedRect(icon, vec2(0.12f, 0.42f) * s, vec2(0.88f, 0.64f) * s, 0.08f * s, {});
  FillRoundedRect(icon, vec2(0.2f, 0.52f) * s, vec2(0.8f, 0.56f) * s, 0.02f * s, {Colors::white, PaintMode::Erase});
  for (int i = 0; i < 5; ++i) {
    const float x = 0.32f + 0.09f * static_cast<float>(i);
    const float length = 0.18f + 0.08f * static_cast<float>((i * 3) % 4);
    FillRoundedRect(icon, vec2(x, 0.38f - length) * s, vec2(x + 0.055f, 0.38f) * s, 0.02f * s, {});
  }
  return icon;
}

}  // namespace

ToyEntry Game_65Toy() { return {{"Game_65", "Paper Shredder", Hex(0xbfe8d8), DrawShredderIcon}, BuildShredderScene, ShredSounds()}; }

}  // namespace vindra
