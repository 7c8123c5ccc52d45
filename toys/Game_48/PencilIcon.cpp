// White shapes on transparent, as every card's icon.
#include "toys/Game_48/PencilIcon.h"

#include <array>

#include "engine/procedural/ImageDraw.h"

namespace vindra {

Image DrawPencilIcon(int size) {
  Image icon(size, size, Colors::clear);
  const float s = static_cast<float>(size);
  const Paint erase{Colors::white, PaintMode::Erase};
  // Slanting from the eraser at the lower left to the point at the upper right.
  const vec2 foot = vec2(0.2f, 0.2f) * s, shoulder = vec2(0.66f, 0.66f) * s, point = vec2(0.88f, 0.88f) * s;
  DrawLine(icon, foot, shoulder, 0.2f * s, {});
  const vec2 across = vec2(-0.1f, 0.1f) * s;
  const std::array<vec2, 3> tip{shoulder + across, shoulder - across, point};
  FillPolygon(icon, tip, {}, 0.015f * s);
  DrawLine(icon, vec2(0.27f, 0.13f) * s, vec2(0.13f, 0.27f) * s, 0.035f * s, erase);
  DrawLine(icon, vec2(0.76f, 0.62f) * s, vec2(0.62f, 0.76f) * s, 0.03f * s, erase);
  return icon;
}

}  // namespace vindra
