// The toy's build-list entry and its home-menu icon: a ball covered in bumps.
#include "toys/Game_58/Game_58.h"

#include <cmath>

#include "engine/procedural/ImageDraw.h"
#include "toys/Game_58/StressBallSounds.h"
#include "toys/Game_58/scene.h"

namespace vindra {

namespace {

// A round ball ringed with bumps, bigger ones bulging where a fingertip presses at the top right.
Image DrawStressBallIcon(int size) {
  Image icon(size, size, Colors::clear);
  const float u = size / 160.0f;
  const vec2 centre = vec2(80, 76) * u;
  FillCircle(icon, centre, 50 * u, {});
  for (int i = 0; i < 14; ++i) {
    const float a = 6.2832f * static_cast<float>(i) / 14 + 0.2f;
    const float near = 0.5f + 0.5f * std::cos(a - 0.8f);  // the finger sits towards the top right
    FillCircle(icon, centre + vec2(std::cos(a), std::sin(a)) * 52.0f * u, (5 + 7 * near) * u, {});
  }
  for (const vec2 spot : {vec2(62, 90), vec2(88, 62), vec2(70, 60), vec2(96, 90), vec2(80, 110), vec2(56, 70)})
    FillCircle(icon, spot * u, 4 * u, {Colors::white, PaintMode::Erase});
  return icon;
}

}  // namespace

ToyEntry Game_58Toy() {
  return {{"Game_58", "Stress Ball", Hex(0xf6b3c8), DrawStressBallIcon}, BuildStressBallScene, StressBallClips()};
}

}  // namespace vindra
