// The primary button's frame for toys that grab on a press and let go on a release, with two
// edges that fall in one frame put back in the order they happened.
#pragma once

#include "engine/input/Input.h"

namespace vindra {

struct GrabButton {
  bool pressed = false, released = false, held = false;

  static GrabButton Now() {
    return {Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0), Input::GetMouseButton(0)};
  }
  // An earlier press ended before this frame's press began: let go of it first.
  bool ReleasedBeforePress() const { return pressed && released && held; }
  // Pressed and released within this frame, never held: let go once the press is handled.
  bool TappedWithin() const { return pressed && released && !held; }
};

}  // namespace vindra
