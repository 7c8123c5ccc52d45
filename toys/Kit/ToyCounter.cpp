// The counter pill.
#include "toys/Kit/ToyCounter.h"

#include "engine/graphics/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/WidgetKit.h"

namespace vindra {

// Stacks a shadow, a panel, the tinted icon and the number on a new canvas, with raycastTarget off
// on each piece. The caller keeps the returned label to change the count.
Text* MakeToyCounter(const std::string& name, Image icon, const Color& tint) {
  Canvas* canvas = CreateCanvas(name);
  const Placement pill{{0.5f, 1}, {0.5f, 1}, {0, -30}, {196, 92}};
  MakeShadow(canvas->transform(), pill, 46, 0.12f)->raycastTarget = false;
  UiImage* panel = MakePanel("CounterPill", canvas->transform(), pill, Color(1, 1, 1, 0.78f), 46);
  panel->raycastTarget = false;
  MakeIconImage("CounterIcon", panel->transform(), {{0, 0.5f}, {0.5f, 0.5f}, {50, 0}, {56, 56}},
                Texture::Make(std::move(icon), name + " icon"), tint)
      ->raycastTarget = false;
  // Placed from the pill's right edge: in a width of 196 the number's middle is at 130, the icon's
  // at 50.
  Text* number = MakeLabel("numberText", panel->transform(), {{1, 0.5f}, {0.5f, 0.5f}, {-66, 0}, {110, 80}}, "0", 48,
                           Hex(0x5b5470), TextAnchor::MiddleCenter, true);
  number->raycastTarget = false;
  return number;
}

}  // namespace vindra
