// Drawing the bulb picture.
#include "toys/Game_34/BulbIcon.h"

#include <cmath>

#include "engine/procedural/ImageDraw.h"

namespace vindra {

// Draws the bulb from a globe, a neck and a base, with all positions given as fractions of the
// size so that the picture scales to any resolution.
Image DrawBulbIcon(int size) {
  Image icon(size, size, Colors::clear);
  const float s = static_cast<float>(size);
  FillCircle(icon, vec2(0.5f, 0.58f) * s, 0.24f * s, {});
  FillRoundedRect(icon, vec2(0.38f, 0.3f) * s, vec2(0.62f, 0.44f) * s, 0.04f * s, {});
  FillRoundedRect(icon, vec2(0.4f, 0.14f) * s, vec2(0.6f, 0.28f) * s, 0.05f * s, {});
  // Cuts a groove across the middle of the base, so it must follow the fill.
  DrawLine(icon, vec2(0.4f, 0.21f) * s, vec2(0.6f, 0.21f) * s, 0.025f * s, {Colors::white, PaintMode::Erase});
  for (int i = 0; i < 5; ++i) {
    // The angles run from 0.35 to 2.75 in steps of 0.6, nearly even about straight up at 1.57.
    const float a = 0.35f + 0.6f * static_cast<float>(i);  // radians, over the top half
    const vec2 d{std::cos(a), std::sin(a)};
    DrawLine(icon, (vec2(0.5f, 0.58f) + d * 0.31f) * s, (vec2(0.5f, 0.58f) + d * 0.42f) * s, 0.04f * s, {});
  }
  return icon;
}

}  // namespace vindra
