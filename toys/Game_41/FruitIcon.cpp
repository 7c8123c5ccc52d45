// Drawing the fruit picture.
#include "toys/Game_41/FruitIcon.h"

#include "engine/procedural/ImageDraw.h"

namespace vindra {

// Draws in shares of the size, so the picture scales with it, and erases slits and a hole after
// the shape they cut is filled.
Image DrawFruitIcon(int size) {
  Image icon(size, size, Colors::clear);
  const float s = static_cast<float>(size);
  const Paint erase{Colors::white, PaintMode::Erase};
  FillRoundedRect(icon, vec2(0.3f, 0.14f) * s, vec2(0.92f, 0.4f) * s, 0.13f * s, {});
  for (float x : {0.45f, 0.58f, 0.71f}) DrawLine(icon, vec2(x, 0.1f) * s, vec2(x, 0.44f) * s, 0.025f * s, erase);
  FillCircle(icon, vec2(0.15f, 0.22f) * s, 0.1f * s, {});
  // Erasing half the radius leaves a ring: at size 96, 9.6 pixels outside and 4.8 inside.
  FillCircle(icon, vec2(0.15f, 0.22f) * s, 0.05f * s, erase);
  FillRoundedRect(icon, vec2(0.22f, 0.52f) * s, vec2(0.66f, 0.72f) * s, 0.03f * s, {});
  FillRoundedRect(icon, vec2(0.64f, 0.62f) * s, vec2(0.92f, 0.74f) * s, 0.06f * s, {});
  return icon;
}

}  // namespace vindra
