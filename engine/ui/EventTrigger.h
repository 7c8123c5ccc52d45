// Press and release of a widget as events, for components that act on the press itself rather
// than on a click (a click needs the release inside and no drag).
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"

namespace vindra {

class EventTrigger : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  UiEvent<> onPointerDown;
  UiEvent<> onPointerUp;

  void OnPointerDown(const PointerEventData&) override { onPointerDown.Invoke(); }
  void OnPointerUp(const PointerEventData&) override { onPointerUp.Invoke(); }
};

}  // namespace vindra
