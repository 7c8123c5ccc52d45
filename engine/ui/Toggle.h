// An on/off switch: a click flips it, and its check mark graphic shows while it is on.
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace vindra {

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  Ref<Graphic> graphic;  // the check mark: enabled while on
  UiEvent<bool> onValueChanged;

  bool IsOn() const { return _isOn; }
  // Runs the listeners when the state changes.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  void Start() override;
  void OnPointerClick(const PointerEventData& data) override;
  void DescribeFields(FieldWriter& w) const override;

 private:
  void ShowCheckmark() const;

  bool _isOn = true;
};

}  // namespace vindra
