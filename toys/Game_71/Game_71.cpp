// The toy's build-list entry and its home-menu icon: an open pod with its peas.
#include "toys/Game_71/Game_71.h"

#include <cmath>

#include "engine/procedural/ImageDraw.h"
#include "toys/Game_71/PeaPopSounds.h"
#include "toys/Game_71/scene.h"

namespace vindra {

namespace {

// A pod lying across the card, curved like a smile, with three peas in it and one popping out.
Image DrawPeaPodIcon(int size) {
  Image icon(size, size, Colors::clear);
  const float u = size / 160.0f;
  const Paint white{Colors::white};
  const Paint erase{Colors::white, PaintMode::Erase};
  std::vector<vec2> pod;
  for (int i = 0; i <= 24; ++i) {  // the lower edge, left to right, then the upper back
    const float t = static_cast<float>(i) / 24;
    pod.push_back(vec2(18 + 124 * t, 70 - 34 * std::sin(3.14159f * t)) * u);
  }
  for (int i = 24; i >= 0; --i) {
    const float t = static_cast<float>(i) / 24;
    pod.push_back(vec2(18 + 124 * t, 74 - 6 * std::sin(3.14159f * t)) * u);
  }
  FillPolygon(icon, pod, white, 6 * u);
  for (const float x : {48.0f, 80.0f})
    FillCircle(icon, vec2(x, 70) * u, 15 * u, erase);
  for (const float x : {48.0f, 80.0f}) FillCircle(icon, vec2(x, 70) * u, 11 * u, white);
  FillCircle(icon, vec2(114, 108) * u, 15 * u, white);  // the pea that pops
  for (const float a : {-0.6f, 0.3f, 1.2f}) {
    const vec2 from = vec2(114, 108) * u + vec2(std::cos(a + 1.2f), std::sin(a + 1.2f)) * 22.0f * u;
    DrawLine(icon, from, from + vec2(std::cos(a + 1.2f), std::sin(a + 1.2f)) * 10.0f * u, 5 * u, white);
  }
  return icon;
}

}  // namespace

ToyEntry Game_71Toy() {
  return {{"Game_71", "Pea Pop", Hex(0xbfe3a4), DrawPeaPodIcon}, BuildPeaPodScene, PeaPopClips()};
}

}  // namespace vindra
