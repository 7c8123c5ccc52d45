// The slider's track, fill and handle.
#include "toys/Kit/ToySlider.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiSprites.h"
#include "ui/ShellStyle.h"

namespace vindra {

// Builds a slider out of a track panel, a fill inside a stretched area, and a handle with a dot.
// The Slider component sits on the track and is given the fill's and the handle's rectangles at
// the end, once both exist.
Slider* MakeToySlider(const std::string& name, Transform& parent, const Placement& at, Slider::Direction direction) {
  UiImage* track = MakePanel(name, parent, at, ShellStyle::accentSoft, 14);
  auto* slider = track->gameObject().AddComponent<Slider>();
  slider->direction = direction;
  RectTransform* fillArea = CreateRect("FillArea", track->transform());
  fillArea->StretchToParent();
  UiImage* fill = CreateWidget<UiImage>("Fill", fillArea->transform());
  fill->SetSprite(UiSprites::RoundedRect(14));
  fill->color = ShellStyle::accent;
  // No extra size, so the fill covers just what its anchors span.
  fill->GetComponent<RectTransform>()->sizeDelta = vec2(0);
  UiImage* handle = CreateWidget<UiImage>("Handle", track->transform());
  handle->SetSprite(UiSprites::Circle());
  handle->color = ShellStyle::paper;
  // Across the track the handle's anchors span it: it reaches past it to a round 84 units.
  constexpr float kHandle = 84;
  const bool across = direction == Slider::Direction::LeftToRight || direction == Slider::Direction::RightToLeft;
  // The size is added to the anchors' span: on a horizontal track 28 high it is 56, and 28 + 56
  // gives 84. A track thicker than 84 makes it negative, which shrinks the handle back to 84.
  const float beyond = kHandle - (across ? at.size.y : at.size.x);
  handle->GetComponent<RectTransform>()->sizeDelta = across ? vec2(kHandle, beyond) : vec2(beyond, kHandle);
  MakePanel("Dot", handle->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {30, 30}}, ShellStyle::accent, 15);
  slider->fillRect = fill->GetComponent<RectTransform>();
  slider->handleRect = handle->GetComponent<RectTransform>();
  return slider;
}

}  // namespace vindra
