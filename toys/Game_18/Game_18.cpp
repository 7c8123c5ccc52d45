// The toy's build-list entry and its home-menu icon.
#include "toys/Game_18/Game_18.h"

#include "engine/procedural/ImageDraw.h"
#include "toys/Game_18/CornSounds.h"
#include "toys/Game_18/scene.h"
#include "ui/UIMain.h"

namespace vindra {

namespace {

// A cob standing up in its husk, rows of kernels on it, two leaves curling off at its foot.
Image DrawCornIcon(int size) {
  Image icon(size, size, Colors::clear);
  const float s = static_cast<float>(size);
  const Paint erase{Colors::white, PaintMode::Erase};
  FillRoundedRect(icon, vec2(0.37f, 0.22f) * s, vec2(0.63f, 0.92f) * s, 0.13f * s, {});
  for (int row = 0; row < 5; ++row)
    DrawLine(icon, vec2(0.36f, 0.34f + 0.11f * row) * s, vec2(0.64f, 0.34f + 0.11f * row) * s, 0.02f * s, erase);
  DrawLine(icon, vec2(0.5f, 0.24f) * s, vec2(0.5f, 0.88f) * s, 0.02f * s, erase);
  DrawArc(icon, vec2(0.08f, 0.62f) * s, 0.5f * s, 292, 352, 0.07f * s, {});
  DrawArc(icon, vec2(0.92f, 0.62f) * s, 0.5f * s, 188, 248, 0.07f * s, {});
  return icon;
}

}  // namespace

ToyEntry Game_18Toy() {
  return {{"Game_18", UIMain::ReturnName(9), Hex(0xffdf8a), DrawCornIcon}, BuildCornScene, CornSounds()};
}

}  // namespace vindra
