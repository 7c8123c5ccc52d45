// A value between minValue and maxValue, set by dragging or tapping along the track; the fill
// rectangle grows to the value and the handle rides at it.
#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace vindra {

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  // The fill is anchored from the start of its parent to the value; the handle's anchors sit at
  // the value. The track the pointer maps onto is the handle's parent, else the fill's, else this.
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  Direction direction = Direction::LeftToRight;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  UiEvent<float> onValueChanged;

  // A shrinking track would slide under the finger, so sliders keep their size when pressed.
  Slider() { pressedScale = 1; }

  float Value() const { return _value; }
  // Clamps (and rounds, for whole numbers); runs the listeners when the value changes.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float NormalizedValue() const;
  void SetNormalizedValue(float normalized);

  void Start() override;
  void OnPointerDown(const PointerEventData& data) override;
  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void DescribeFields(FieldWriter& w) const override;

 private:
  int Axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
  bool Reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
  float Clamped(float value) const;
  const RectTransform& Track() const;
  void FollowPointer(vec2 screen);
  void UpdateVisuals() const;

  float _value = 0;
};

}  // namespace vindra
