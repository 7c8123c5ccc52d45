// Building the counter pill and the hint.
#include "toys/Kit/ToyLabels.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/WidgetKit.h"

namespace vindra {

// Makes a toy's counter and hint, each on a new canvas of its own, so neither needs the other or a
// canvas from the caller. The counter's picture and number are children of its panel and are
// placed relative to it. Both functions return the label, through which the toy changes the words
// later.
Text* MakeCounterPill(const std::string& labelName, const Image& picture, const Color& tint) {
  Canvas* canvas = CreateCanvas("CounterCanvas");
  const Placement pill{{0.5f, 1}, {0.5f, 1}, {0, -150}, {220, 92}};
  MakeShadow(canvas->transform(), pill, 46, 0.13f);
  UiImage* panel = MakePanel("CounterPill", canvas->transform(), pill, Color(1, 1, 1, 0.8f), 46);
  MakeIconImage("CounterIcon", panel->transform(), {{0, 0.5f}, {0, 0.5f}, {58, 0}, {64, 64}},
                Texture::Make(picture, labelName + " picture"), tint);
  return MakeLabel(labelName, panel->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {32, 0}, {130, 80}}, "0", 48,
                   Hex(0x6b6584), TextAnchor::MiddleCenter, true);
}

Text* MakeHint(const std::string& words, HintPlace place) {
  Canvas* canvas = CreateCanvas("HintCanvas");
  // Anchor and pivot lie on the same screen edge, so the offset is the gap from that edge: 200 up
  // from the bottom or 140 down from the top.
  const Placement line = place == HintPlace::AboveBanner ? Placement{{0.5f, 0}, {0.5f, 0}, {0, 200}, {640, 48}}
                                                         : Placement{{0.5f, 1}, {0.5f, 1}, {0, -140}, {640, 48}};
  return MakeLabel("Hint", canvas->transform(), line, words, 28, Hex(0x6b6584));
}

}  // namespace vindra
