// The toy's build-list entry and its home-menu icon.
#include "toys/Game_37/Game_37.h"

#include "engine/procedural/ImageDraw.h"
#include "toys/Game_37/BreathSounds.h"
#include "toys/Game_37/scene.h"
#include "ui/UIMain.h"

namespace vindra {

namespace {

// A disc inside two rings, as the breath circle grows through them.
Image DrawBreathIcon(int size) {
  Image icon(size, size, Colors::clear);
  const float s = static_cast<float>(size);
  const vec2 centre(0.5f * s);
  FillCircle(icon, centre, 0.2f * s, {});
  DrawArc(icon, centre, 0.3f * s, 0, 360, 0.035f * s, {});
  DrawArc(icon, centre, 0.4f * s, 0, 360, 0.025f * s, {Color(1, 1, 1, 0.6f)});
  return icon;
}

}  // namespace

ToyEntry Game_37Toy() {
  return {{"Game_37", UIMain::ReturnName(34), Hex(0xd9c8f5), DrawBreathIcon}, BuildBreathScene, BreathSounds()};
}

}  // namespace vindra
