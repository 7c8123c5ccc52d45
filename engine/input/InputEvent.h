// Raw input as a window back-end or a scenario script reports it, before the frame loop
// turns it into per-frame pointer and touch state.
#pragma once

#include "engine/math/Math.h"

namespace vindra {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct InputEvent {
  enum class Kind {
    Touch,         // finger `touchId` at `position`; id 0 also drives the primary pointer
    Acceleration,  // device acceleration in g, phone axes (x right, y up, z out of the screen)
    Back,          // the phone's back button (Escape on a desktop)
    Quit,          // the window was closed
    Resize,        // the drawable is now `size` pixels
  };
  Kind kind = Kind::Touch;
  int touchId = 0;
  TouchPhase phase = TouchPhase::Began;
  vec2 position{0};  // pixels, origin at the bottom left, y up
  bool mouse = false;  // a touch given by the mouse's left button, not by a finger
  vec3 acceleration{0, 0, -1};
  ivec2 size{0};

  static InputEvent TouchAt(int touchId, TouchPhase phase, vec2 position, bool mouse = false) {
    InputEvent e;
    e.touchId = touchId;
    e.phase = phase;
    e.position = position;
    e.mouse = mouse;
    return e;
  }
  static InputEvent Tilt(vec3 acceleration) {
    InputEvent e;
    e.kind = Kind::Acceleration;
    e.acceleration = acceleration;
    return e;
  }
};

// A window as its events measure it (points, CSS pixels) and as it is drawn (pixels): the two
// differ on high-DPI screens. The engine wants drawable pixels from the bottom left.
struct InputSurface {
  ivec2 windowSize{720, 1280};
  ivec2 drawableSize{720, 1280};
};

}  // namespace vindra
