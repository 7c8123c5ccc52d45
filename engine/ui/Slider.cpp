// Slider value, pointer mapping and visuals.
#include "engine/ui/Slider.h"

#include <cassert>
#include <cmath>

namespace vindra {

// Turns a pointer position along the track into a value and shows that value through the anchors
// of the fill and the handle. Presses and drags run through FollowPointer and SetNormalizedValue
// into SetValue, which stores the clamped value, updates the visuals and then notifies. Because
// the parts are placed by anchors, they follow a resized track without another update.
float Slider::Clamped(float value) const {
  // std::clamp needs ordered limits, so a range given backwards, such as 10 to 0, is sorted first.
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  value = std::clamp(value, lo, hi);
  return wholeNumbers ? std::round(value) : value;
}

void Slider::SetValue(float value) {
  const float before = _value;
  SetValueWithoutNotify(value);
  // The comparison uses stored values, so with whole numbers a move from 3.1 to 3.4 stays at 3 and
  // notifies nobody.
  if (_value != before) onValueChanged.Invoke(_value);
}

void Slider::SetValueWithoutNotify(float value) {
  _value = Clamped(value);
  UpdateVisuals();
}

float Slider::NormalizedValue() const { return Math::InverseLerp(minValue, maxValue, _value); }

void Slider::SetNormalizedValue(float normalized) { SetValue(Math::LerpUnclamped(minValue, maxValue, Math::Clamp01(normalized))); }

// Brings the value within limits set since construction and places the visuals, without running
// the listeners.
void Slider::Start() { SetValueWithoutNotify(_value); }

void Slider::OnPointerDown(const PointerEventData& data) {
  Selectable::OnPointerDown(data);
  if (IsInteractable()) FollowPointer(data.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

void Slider::OnDrag(const PointerEventData& data) {
  if (IsInteractable()) FollowPointer(data.position);
}

const RectTransform& Slider::Track() const {
  for (const Ref<RectTransform>& part : {handleRect, fillRect})
    if (part)
      if (const RectTransform* parent = part->ParentRect()) return *parent;
  const auto* own = GetComponent<RectTransform>();
  assert(own && "a slider with neither fill nor handle maps the pointer onto its own RectTransform; give it one");
  return *own;
}

void Slider::FollowPointer(vec2 screen) {
  const RectFrame track = Track().Frame();
  const int axis = Axis();
  const float length = axis == 0 ? track.rect.width : track.rect.height;
  if (length <= 0) return;
  // On a track 200 long starting at -100, a pointer at 50 gives 0.75, or 0.25 when reversed.
  // Positions past the ends are clamped in SetNormalizedValue.
  const float along = (track.ToLayout(screen)[axis] - track.rect.min()[axis]) / length;
  SetNormalizedValue(Reversed() ? 1 - along : along);
}

void Slider::UpdateVisuals() const {
  const int axis = Axis();
  const float at = Reversed() ? 1 - NormalizedValue() : NormalizedValue();
  if (RectTransform* fill = fillRect.Get()) {
    // Both anchors are reset before one edge moves, so a changed direction leaves nothing behind.
    // At 0.3, right to left, the fill spans 0.7 to 1.
    fill->anchorMin = vec2(0);
    fill->anchorMax = vec2(1);
    (Reversed() ? fill->anchorMin : fill->anchorMax)[axis] = at;
  }
  if (RectTransform* handle = handleRect.Get()) {
    handle->anchorMin = vec2(0);
    handle->anchorMax = vec2(1);
    // With both anchors at one point, the handle's length along the track comes from its sizeDelta
    // alone, while across it stretches with the parent.
    handle->anchorMin[axis] = handle->anchorMax[axis] = at;
  }
}

void Slider::DescribeFields(FieldWriter& w) const {
  Selectable::DescribeFields(w);
  w("value", _value);
  w("minValue", minValue);
  w("maxValue", maxValue);
  w("wholeNumbers", wholeNumbers);
}

}  // namespace vindra
