// White shapes on transparent, as every card's icon.
#include "toys/Game_42/HammerIcons.h"

#include <array>

#include "engine/procedural/ImageDraw.h"

namespace vindra {

Image DrawHammerCard(int size) {
  Image icon(size, size, Colors::clear);
  const float s = static_cast<float>(size);
  // The plank and the nail standing out of it.
  FillRoundedRect(icon, vec2(0.08f, 0.08f) * s, vec2(0.92f, 0.24f) * s, 0.04f * s, {});
  FillRoundedRect(icon, vec2(0.27f, 0.24f) * s, vec2(0.33f, 0.46f) * s, 0.02f * s, {});
  FillRoundedRect(icon, vec2(0.2f, 0.44f) * s, vec2(0.4f, 0.5f) * s, 0.025f * s, {});
  // The hammer: a handle slanting down to the right, the head across its top end.
  DrawLine(icon, vec2(0.44f, 0.66f) * s, vec2(0.86f, 0.34f) * s, 0.085f * s, {});
  const std::array<vec2, 4> head{vec2(0.22f, 0.7f) * s, vec2(0.4f, 0.93f) * s, vec2(0.6f, 0.78f) * s,
                                 vec2(0.42f, 0.55f) * s};
  FillPolygon(icon, head, {}, 0.03f * s);
  return icon;
}

}  // namespace vindra
