// One frame of a run with a window, as the platform's driver calls it: the input since the last
// frame, a step of the real time that has passed, the picture shown, and the window following
// the render resolution the app has chosen. The desktop calls it in a
// loop of its own; a browser calls it from its animation frame.
#pragma once

#include <chrono>
#include <vector>

#include "engine/input/InputEvent.h"

namespace vindra {

class AppSession;

class FrameLoop {
 public:
  // A frame stands for at most this much time, so a long stall (a window dragged, a tab in the
  // background) does not arrive as one huge step.
  static constexpr float kMaxFrameSeconds = 0.25f;

  // `session` has a window and has booted; it outlives the loop.
  explicit FrameLoop(AppSession& session);
  // Steps one frame; false once the app has asked to quit, when the caller runs the quit
  // sequence and calls no more.
  bool Step();

 private:
  using Clock = std::chrono::steady_clock;
  AppSession& _session;
  std::vector<InputEvent> _events;
  Clock::time_point _last;
};

}  // namespace vindra
