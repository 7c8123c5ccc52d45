// The toy's build-list entry and its home-menu icon: a slice of bread with a knife spreading a pat.
#include "toys/Game_11/Game_11.h"

#include "engine/procedural/ImageDraw.h"
#include "toys/Game_11/ButterPictures.h"
#include "toys/Game_11/ButterSounds.h"
#include "toys/Game_11/scene.h"

namespace vindra {

namespace {

// A slice of bread, a smear across it and a pat still whole, a knife resting on the crust.
Image DrawButterIcon(int size) {
  Image icon(size, size, Colors::clear);
  const float u = size / 160.0f;  // drawn on a 160-unit grid
  const Paint white{Colors::white};
  const Paint erase{Colors::white, PaintMode::Erase};
  FillRoundedRect(icon, vec2(30, 18) * u, vec2(130, 104) * u, 14 * u, white);
  FillCircle(icon, vec2(56, 108) * u, 30 * u, white);
  FillCircle(icon, vec2(104, 108) * u, 30 * u, white);
  const vec2 smear[] = {vec2(48, 48) * u, vec2(70, 62) * u, vec2(96, 70) * u};
  DrawPolyline(icon, smear, 18 * u, erase);
  DrawPolyline(icon, smear, 8 * u, white);
  FillRoundedRect(icon, vec2(88, 88) * u, vec2(114, 108) * u, 5 * u, erase);
  FillRoundedRect(icon, vec2(92, 92) * u, vec2(110, 104) * u, 3 * u, white);
  DrawLine(icon, vec2(118, 40) * u, vec2(150, 10) * u, 12 * u, erase);
  DrawLine(icon, vec2(120, 38) * u, vec2(148, 12) * u, 6 * u, white);
  return icon;
}

}  // namespace

ToyEntry Game_11Toy() {
  return {{"Game_11", "Butter", Hex(0xffe2a6), DrawButterIcon}, BuildButterScene, ButterSounds(), game11::ButterPictureDraws()};
}

}  // namespace vindra
