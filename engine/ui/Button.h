// A pressable widget: a click (release over it after a press on it, with no drag between) runs
// the onClick listeners while it is interactable.
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace vindra {

class Button : public Selectable, public IPointerClickHandler {
 public:
  // Listeners may deactivate or destroy the button.
  UiEvent<> onClick;

  void OnPointerClick(const PointerEventData& data) override;
};

}  // namespace vindra
