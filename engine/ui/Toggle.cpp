// Toggle state.
#include "engine/ui/Toggle.h"

namespace vindra {

void Toggle::SetIsOn(bool on) {
  if (on == _isOn) return;
  SetIsOnWithoutNotify(on);
  // Listeners run last: they see the new state, and one of them may destroy this toggle.
  onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  _isOn = on;
  ShowCheckmark();
}

// _isOn begins true without a setter call, so the mark is matched to it here.
void Toggle::Start() { ShowCheckmark(); }

void Toggle::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) SetIsOn(!_isOn);
}

void Toggle::ShowCheckmark() const {
  if (Graphic* mark = graphic.Get()) mark->SetEnabled(_isOn);
}

void Toggle::DescribeFields(FieldWriter& w) const {
  Selectable::DescribeFields(w);
  w("isOn", _isOn);
}

}  // namespace vindra
