// Stepping a windowed run one frame at a time.
#include "app/FrameLoop.h"

#include <algorithm>

#include "app/AppSession.h"
#include "engine/render/PlatformWindow.h"

namespace vindra {

FrameLoop::FrameLoop(AppSession& session) : _session(session), _last(Clock::now()) {}

bool FrameLoop::Step() {
  Engine& engine = _session.engine();
  PlatformWindow& window = *_session.Window();
  _events.clear();
  window.PollEvents(_events);
  for (const InputEvent& e : _events) {
    if (e.kind == InputEvent::Kind::Resize) Screen::SetResolution(e.size.x, e.size.y, false);
    engine.input.Queue(e);
  }
  const Clock::time_point now = Clock::now();
  const float dt = std::chrono::duration<float>(now - _last).count();
  _last = now;
  engine.Step(std::clamp(dt, 0.0f, kMaxFrameSeconds));
  if (engine.input.QuitRequested()) Application::Quit();
  window.Present();
  // The app may have chosen a render resolution of its own (the shell caps its width).
  const ivec2 screen{Screen::Width(), Screen::Height()};
  if (screen != window.TargetSize()) window.Resize(screen);
  return !engine.application.quitRequested;
}

}  // namespace vindra
