// Trays, swatch rows and the counter pill.
#include "toys/Kit/ToyTrays.h"

namespace vindra {

UiImage* MakeTray(const std::string& name, Transform& parent, const Placement& placement) {
  const int radius = static_cast<int>(placement.size.y / 2);
  MakeShadow(parent, placement, radius, 0.12f);
  return MakePanel(name, parent, placement, Color(1, 1, 1, 0.7f), radius);
}

void MakeSwatchRow(Transform& tray, std::span<const Swatch> swatches, std::function<void(const UiImage*)> onPick,
                   float spacing) {
  for (size_t i = 0; i < swatches.size(); ++i) {
    const float x = (static_cast<float>(i) - (swatches.size() - 1) / 2.0f) * spacing;
    Button* swatch = MakeButton(swatches[i].name, tray, {{0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0}, {72, 72}}, Hex(swatches[i].rgb), 36);
    const UiImage* image = swatch->GetComponent<UiImage>();
    swatch->onClick.AddListener([onPick, image] { onPick(image); });
  }
}

Text* MakeCounterPill(Transform& canvas) {
  RectTransform* group = Fill(*CreateRect("CounterGroup", canvas));
  const Placement pill{{0.5f, 1}, {0.5f, 1}, {0, -150}, {200, 84}};
  MakeShadow(group->transform(), pill, 42, 0.12f);
  UiImage* panel = MakePanel("Counter", group->transform(), pill, Color(1, 1, 1, 0.8f), 42);
  return MakeLabel("_txtShow", panel->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {190, 76}}, "0", 44,
                   Hex(0x7a6a96), TextAnchor::MiddleCenter, true);
}

}  // namespace vindra
