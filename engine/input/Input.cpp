// Turning queued input events into per-frame state.
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace vindra {

void InputState::BeginFrame() {
  std::erase_if(_touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (Touch& t : _touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = vec2(0);
  }
  _down = _up = _back = false;
  _resized = ivec2(0);
  std::vector<InputEvent> events;
  events.swap(_queued);
  for (const InputEvent& e : events) {
    switch (e.kind) {
      case InputEvent::Kind::Touch: ApplyTouch(e); break;
      case InputEvent::Kind::Acceleration: _acceleration = e.acceleration; break;
      case InputEvent::Kind::Back: _back = true; break;
      case InputEvent::Kind::Quit: _quit = true; break;
      case InputEvent::Kind::Resize: _resized = e.size; break;
    }
  }
}

void InputState::ApplyTouch(const InputEvent& e) {
  auto it = std::find_if(_touches.begin(), _touches.end(), [&](const Touch& t) { return t.fingerId == e.touchId; });
  bool ends = e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled;
  if (e.phase == TouchPhase::Began) {
    if (it == _touches.end()) {
      _touches.push_back({e.touchId, e.position, vec2(0), TouchPhase::Began});
    } else {
      *it = {e.touchId, e.position, vec2(0), TouchPhase::Began};
    }
  } else if (it != _touches.end()) {
    it->deltaPosition += e.position - it->position;
    it->position = e.position;
    if (ends)
      it->phase = e.phase;
    else if (it->phase != TouchPhase::Began)
      it->phase = e.phase == TouchPhase::Moved ? TouchPhase::Moved : it->phase;
  } else {
    return;  // a move or end of a finger that never went down
  }
  if (e.touchId != 0) return;
  _pointer = e.position;
  if (e.phase == TouchPhase::Began) {
    _down = true;
    _held = true;
  } else if (ends && _held) {
    _up = true;
    _held = false;
  }
}

InputState& Input::State() { return Engine::Get().input; }
bool Input::GetMouseButtonDown(int button) { return button == 0 && State().PointerWentDown(); }
bool Input::GetMouseButton(int button) { return button == 0 && State().PointerHeld(); }
bool Input::GetMouseButtonUp(int button) { return button == 0 && State().PointerReleased(); }
vec3 Input::MousePosition() { return vec3(State().PointerPosition(), 0.0f); }
int Input::TouchCount() { return static_cast<int>(State().Touches().size()); }
Touch Input::GetTouch(int index) {
  const auto& touches = State().Touches();
  if (index < 0 || index >= static_cast<int>(touches.size())) return {};
  return touches[static_cast<size_t>(index)];
}
vec3 Input::Acceleration() { return State().Acceleration(); }
bool Input::BackPressed() { return State().BackPressed(); }

}  // namespace vindra
