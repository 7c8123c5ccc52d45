// Trays, swatch rows, the counter pill and the hint.
#include "toys/Kit/ToyTrays.h"

#include "engine/ui/Canvas.h"

namespace vindra {

// Makes the pieces around a toy's play area: a tray, swatch buttons to put in it, a counter pill
// and a hint. The tray and the pill go under a parent the caller already has, while the hint makes
// its own canvas. The tray's corner radius is half its height, so its ends are round.
UiImage* MakeTray(const std::string& name, Transform& parent, const Placement& placement) {
  const int radius = static_cast<int>(placement.size.y / 2);
  MakeShadow(parent, placement, radius, 0.12f);
  return MakePanel(name, parent, placement, Color(1, 1, 1, 0.7f), radius);
}

void MakeSwatchRow(Transform& tray, std::span<const Swatch> swatches, std::function<void(const UiImage*)> onPick,
                   float spacing) {
  for (size_t i = 0; i < swatches.size(); ++i) {
    // Spreads the swatches evenly about the tray's middle: four of them 96 apart stand at -144,
    // -48, 48 and 144. With no swatches the loop does not run, so the size minus one is never
    // taken from zero.
    const float x = (static_cast<float>(i) - (swatches.size() - 1) / 2.0f) * spacing;
    Button* swatch = MakeButton(swatches[i].name, tray, {{0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0}, {72, 72}}, Hex(swatches[i].rgb), 36);
    const UiImage* image = swatch->GetComponent<UiImage>();
    // Each button keeps its own copy of the callback. It is called without a test, so it must not
    // be empty.
    swatch->onClick.AddListener([onPick, image] { onPick(image); });
  }
}

Text* MakeCounterPill(Transform& canvas, const std::string& labelName, const std::optional<CounterPicture>& picture,
                      float fromTop) {
  // The group fills the canvas, so the pill's top-centre anchor means the same as it would
  // directly on the canvas.
  RectTransform* group = Fill(*CreateRect("CounterGroup", canvas));
  // With a picture the pill widens and the number moves right to make room for it.
  const float room = picture ? 48 : 0;
  const Placement pill{{0.5f, 1}, {0.5f, 1}, {0, -fromTop}, {200 + room, 84}};
  MakeShadow(group->transform(), pill, 42, 0.12f);
  UiImage* panel = MakePanel("Counter", group->transform(), pill, Color(1, 1, 1, 0.8f), 42);
  panel->raycastTarget = false;  // it only shows: what lies under it stays reachable
  if (picture)
    MakeIconImage("CounterIcon", panel->transform(), {{0, 0.5f}, {0, 0.5f}, {58, 0}, {60, 60}},
                  Texture::Make(picture->image, labelName + " picture"), picture->tint);
  // With a picture the pill is 248 wide, and the number's box is 142 wide with its middle 24 right
  // of the pill's.
  return MakeLabel(labelName, panel->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {room / 2, 0}, {190 - room, 76}}, "0", 44,
                   Hex(0x7a6a96), TextAnchor::MiddleCenter, true);
}

Text* MakeHint(const std::string& words, HintPlace place) {
  Canvas* canvas = CreateCanvas("HintCanvas");
  // Measured from the edge the line is anchored to, so the hint keeps its distance from it on
  // taller screens.
  const Placement line = place == HintPlace::AboveBanner ? Placement{{0.5f, 0}, {0.5f, 0}, {0, 200}, {640, 48}}
                                                         : Placement{{0.5f, 1}, {0.5f, 1}, {0, -140}, {640, 48}};
  return MakeLabel("Hint", canvas->transform(), line, words, 28, Hex(0x6b6584));
}

}  // namespace vindra
