// Queuing the monkey's input.
#include "app/monkey/MonkeyHand.h"

#include "app/AppSession.h"
#include "engine/ui/RectTransform.h"

namespace vindra {

// Turns gestures into queued input events and stepped frames. Touch, Tilt and Back only queue, so
// Tap and Drag step a frame after each event to keep the phases in separate frames. When the app
// quits in the middle of a gesture, the remaining events are still queued but no more frames are
// stepped.
void MonkeyHand::Touch(int finger, TouchPhase phase, vec2 pixels) {
  _session.engine().input.Queue(InputEvent::TouchAt(finger, phase, pixels));
}

void MonkeyHand::Tilt(vec3 acceleration) { _session.engine().input.Queue(InputEvent::Tilt(acceleration)); }

void MonkeyHand::Back() {
  InputEvent e;
  e.kind = InputEvent::Kind::Back;
  _session.engine().input.Queue(e);
}

void MonkeyHand::Step(int frames) {
  for (int i = 0; i < frames && !AppQuit(); ++i) _session.Runner().StepFrame();
}

bool MonkeyHand::AppQuit() const { return _session.Runner().QuitRan(); }

void MonkeyHand::Tap(vec2 pixels) {
  Touch(0, TouchPhase::Began, pixels);
  Step();
  Touch(0, TouchPhase::Ended, pixels);
  Step();
}

bool MonkeyHand::TapWidget(GameObject& widget) {
  std::optional<vec2> centre = WidgetScreenCentre(widget);
  // A widget whose centre lies off screen is refused too, with nothing queued.
  if (!centre || !OnScreen(*centre)) return false;
  Tap(*centre);
  return true;
}

void MonkeyHand::Drag(vec2 from, vec2 to, int frames, int holdFrames) {
  Touch(0, TouchPhase::Began, from);
  Step();
  for (int k = 1; k <= frames; ++k) {
    // Counting from 1, since the press already stood at `from`: with 4 frames the finger is at
    // 1/4, 1/2, 3/4 and then exactly at `to`.
    Touch(0, TouchPhase::Moved, glm::mix(from, to, static_cast<float>(k) / static_cast<float>(frames)));
    Step();
  }
  Step(holdFrames);
  Touch(0, TouchPhase::Ended, to);
  Step();
}

ivec2 MonkeyHand::ScreenSize() const {
  const ScreenState& screen = _session.engine().screen;
  return {screen.width, screen.height};
}

bool MonkeyHand::OnScreen(vec2 pixels) const {
  const ivec2 size = ScreenSize();
  // The upper bounds are exclusive: at width 1080, x = 1079.5 is inside and 1080 is not.
  return pixels.x >= 0 && pixels.y >= 0 && pixels.x < static_cast<float>(size.x) && pixels.y < static_cast<float>(size.y);
}

}  // namespace vindra
