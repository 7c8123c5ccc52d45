// The test toys make before they take a press for themselves: is the finger on a widget (the
// overlay's buttons, a swatch, the banner, a full-screen ad)?
#pragma once

#include "engine/ui/EventSystem.h"

namespace vindra {

// Finger 0 is the primary pointer. True on every frame the finger touches a widget, a press and
// release in one frame included; false when no event system runs.
inline bool PointerOverWidget(int fingerId = 0) {
  const EventSystem* events = EventSystem::Current();
  return events && events->IsPointerOverGameObject(fingerId);
}

}  // namespace vindra
