// Button clicks.
#include "engine/ui/Button.h"

namespace vindra {

void Button::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) onClick.Invoke();
}

}  // namespace vindra
