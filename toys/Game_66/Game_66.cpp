// The toy's build-list entry and its home-menu icon.
#include "toys/Game_66/Game_66.h"

#include "engine/procedural/ImageDraw.h"
#include "toys/Game_66/scene.h"
#include "ui/UIMain.h"

namespace vindra {

namespace {

// A layered block under a raised cleaver, with a slice curling away from its end.
Image DrawSlicingIcon(int size) {
  Image icon(size, size, Colors::clear);
  const float s = static_cast<float>(size);
  const Paint erase{Colors::white, PaintMode::Erase};
  FillRoundedRect(icon, vec2(0.06f, 0.12f) * s, vec2(0.54f, 0.52f) * s, 0.05f * s, {});
  for (float y : {0.25f, 0.38f}) DrawLine(icon, vec2(0.04f, y) * s, vec2(0.56f, y) * s, 0.025f * s, erase);
  DrawArc(icon, vec2(0.88f, 0.14f) * s, 0.27f * s, 95, 178, 0.075f * s, {});
  FillRoundedRect(icon, vec2(0.5f, 0.6f) * s, vec2(0.78f, 0.9f) * s, 0.02f * s, {});
  FillRoundedRect(icon, vec2(0.76f, 0.78f) * s, vec2(0.96f, 0.87f) * s, 0.04f * s, {});
  return icon;
}

}  // namespace

ToyEntry Game_66Toy() { return {{"Game_66", UIMain::ReturnName(41), Hex(0xffd3a5), DrawSlicingIcon}, BuildAsmrSlicingScene}; }

}  // namespace vindra
