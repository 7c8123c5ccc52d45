// The monkey's fingers on the running app: touches, tilts and the back button, queued as a window
// back-end would queue them, and frames stepped one at a time through the scenario runner.
#pragma once

#include "engine/input/InputEvent.h"
#include "engine/math/Math.h"

namespace vindra {

class AppSession;
class GameObject;

class MonkeyHand {
 public:
  explicit MonkeyHand(AppSession& session) : _session(session) {}

  // Each applies to the next frame stepped.
  void Touch(int finger, TouchPhase phase, vec2 pixels);
  void Tilt(vec3 acceleration);
  void Back();

  // Steps frames; none once the app has quit.
  void Step(int frames = 1);
  bool AppQuit() const;
  // Finger 0 down for a frame, then up; the frame of the release is stepped too.
  void Tap(vec2 pixels);
  // Taps a widget's centre; false when it is not active on screen.
  bool TapWidget(GameObject& widget);
  // Finger 0 goes down at `from`, moves to `to` over `frames`, stays `holdFrames`, then lifts.
  void Drag(vec2 from, vec2 to, int frames, int holdFrames);

  ivec2 ScreenSize() const;
  bool OnScreen(vec2 pixels) const;

 private:
  AppSession& _session;
};

}  // namespace vindra
