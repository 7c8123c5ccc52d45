// The toy's build-list entry and its home-menu icon.
#include "toys/Game_13/Game_13.h"

#include <cmath>

#include "engine/procedural/ImageDraw.h"
#include "toys/Game_13/FireworkSounds.h"
#include "toys/Game_13/scene.h"
#include "ui/UIMain.h"

namespace vindra {

namespace {

// A burst: rays from a bright heart, each ending in a star, and two small sparkles beside it.
Image DrawFireworkIcon(int size) {
  Image icon(size, size, Colors::clear);
  const float s = static_cast<float>(size);
  const vec2 centre = vec2(0.46f, 0.54f) * s;
  for (int i = 0; i < 10; ++i) {
    const float angle = 2 * Math::Pi * static_cast<float>(i) / 10;
    const vec2 out(std::cos(angle), std::sin(angle));
    DrawLine(icon, centre + out * 0.12f * s, centre + out * 0.28f * s, 0.035f * s, {});
    FillCircle(icon, centre + out * 0.34f * s, 0.035f * s, {});
  }
  FillCircle(icon, centre, 0.06f * s, {});
  for (const vec3 sparkle : {vec3(0.84f, 0.86f, 0.03f), vec3(0.82f, 0.2f, 0.025f)}) {
    const vec2 at = vec2(sparkle) * s;
    const float r = sparkle.z * s;
    DrawLine(icon, at - vec2(r * 2, 0), at + vec2(r * 2, 0), r * 0.9f, {});
    DrawLine(icon, at - vec2(0, r * 2), at + vec2(0, r * 2), r * 0.9f, {});
  }
  return icon;
}

}  // namespace

ToyEntry Game_13Toy() {
  return {{"Game_13", UIMain::ReturnName(4), Hex(0xc3b4f5), DrawFireworkIcon}, BuildFireworksScene, FireworkSounds()};
}

}  // namespace vindra
