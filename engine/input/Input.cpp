// Turning queued input events into per-frame state.
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"

namespace vindra {

namespace {

// Drains the event queue once a frame into the touch list, the pointer flags and the sensor
// values, then derives a second view of them for the game, which can be withheld. BeginFrame ages
// last frame's touches, applies the events in their order and rebuilds the game view last, so that
// view reflects the finished frame. The static Input functions read the engine's one InputState.
constexpr float kMaxAcceleration = 16;  // g, the range of a phone's accelerometer
// How many screen sizes beyond each edge a position may lie: a mouse captured by a window roams
// the desktop, and strokes that start off the screen are meaningful, but huge values only
// overflow the maths that follows.
constexpr float kOffScreenReach = 4;

bool Finite(vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

void InputState::BeginFrame(vec2 screenSize) {
  _screen = screenSize;
  // Finished touches are dropped a frame late, so readers see the final phase for one whole frame.
  std::erase_if(_touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (Touch& t : _touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = vec2(0);
  }
  // These hold for one frame; _held and _quit are left out because they last until an event
  // changes them.
  _down = _up = _back = false;
  _resized = ivec2(0);
  std::vector<InputEvent> events;
  events.swap(_queued);
  for (const InputEvent& e : events) {
    switch (e.kind) {
      case InputEvent::Kind::Touch: ApplyTouch(e); break;
      case InputEvent::Kind::Acceleration:
        // A reading with a NaN or infinite part is dropped whole, and the previous one stays.
        if (Finite(e.acceleration)) _acceleration = glm::clamp(e.acceleration, -kMaxAcceleration, kMaxAcceleration);
        break;
      case InputEvent::Kind::Back: _back = true; break;
      case InputEvent::Kind::Quit: _quit = true; break;
      case InputEvent::Kind::Resize: _resized = e.size; break;
    }
  }
  UpdateGameView();
}

bool InputState::Hidden(int fingerId) const {
  return std::find(_hiddenFingers.begin(), _hiddenFingers.end(), fingerId) != _hiddenFingers.end();
}

void InputState::WithholdFromGame() {
  // A held pointer shows as released on the first withheld frame; by the next, _gameHeld is false,
  // so the release shows once.
  _gameUp = _gameHeld;
  _gameDown = _gameHeld = false;
  std::vector<Touch> cancelled;
  for (Touch t : _gameTouches) {
    // Touches cancelled on the previous frame are skipped, so a cancellation is seen for one frame
    // and then the list is empty.
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) continue;
    t.phase = TouchPhase::Canceled;
    t.deltaPosition = vec2(0);
    cancelled.push_back(t);
  }
  _gameTouches = std::move(cancelled);
  _hiddenFingers.clear();
  for (const Touch& t : _touches)
    if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) _hiddenFingers.push_back(t.fingerId);
}

void InputState::UpdateGameView() {
  if (_withheld) return WithholdFromGame();
  // A hidden finger shows again with a fresh press; its lift and anything before stay hidden.
  std::erase_if(_hiddenFingers, [this](int id) {
    auto t = std::find_if(_touches.begin(), _touches.end(), [id](const Touch& touch) { return touch.fingerId == id; });
    // A finger lifted this frame is still listed as Ended, so it stays hidden now and its id is
    // forgotten on the next frame.
    return t == _touches.end() || t->phase == TouchPhase::Began;
  });
  _gameTouches.clear();
  for (const Touch& t : _touches)
    if (!Hidden(t.fingerId)) _gameTouches.push_back(t);
  const bool pointerHidden = Hidden(0);
  _gameDown = _down && !pointerHidden;
  _gameHeld = _held && !pointerHidden;
  _gameUp = _up && !pointerHidden;
}

vec2 InputState::OnScreen(vec2 position, vec2 previous) const {
  for (int axis = 0; axis < 2; ++axis) {
    const bool bounded = _screen[axis] > 0;
    // An infinite coordinate is refused only while the axis has no size; otherwise the clamp
    // brings it in. A width of 720 allows -2880 to 3600.
    if (std::isnan(position[axis]) || (!bounded && !std::isfinite(position[axis]))) position[axis] = previous[axis];
    const float reach = kOffScreenReach * _screen[axis];
    if (bounded) position[axis] = std::clamp(position[axis], -reach, _screen[axis] + reach);
  }
  return position;
}

void InputState::ApplyTouch(InputEvent e) {
  auto it = std::find_if(_touches.begin(), _touches.end(), [&](const Touch& t) { return t.fingerId == e.touchId; });
  e.position = OnScreen(e.position, it != _touches.end() ? it->position : _pointer);
  bool ends = e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled;
  if (e.phase == TouchPhase::Began) {
    // A finger lifted and pressed again within a frame still has its old entry, which is reused so
    // that its id is not listed twice.
    if (it == _touches.end()) {
      _touches.push_back({e.touchId, e.position, vec2(0), TouchPhase::Began, e.mouse});
    } else {
      *it = {e.touchId, e.position, vec2(0), TouchPhase::Began, e.mouse};
    }
  } else if (it != _touches.end()) {
    // Several moves in one frame add up: from 10 to 14 to 20 gives a delta of 10.
    it->deltaPosition += e.position - it->position;
    it->position = e.position;
    // Began outlives later moves in its frame, so the press is not lost, but an end replaces it. A
    // tap within one frame is therefore listed only as Ended, while _down and _up record both
    // halves.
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
    _released = e.position;
  }
}

InputState& Input::State() { return Engine::Get().input; }
bool Input::GetMouseButtonDown(int button) { return button == 0 && State().GamePointerWentDown(); }
bool Input::GetMouseButton(int button) { return button == 0 && State().GamePointerHeld(); }
bool Input::GetMouseButtonUp(int button) { return button == 0 && State().GamePointerReleased(); }
vec3 Input::MousePosition() { return vec3(State().PointerPosition(), 0.0f); }
vec3 Input::ReleasePosition() { return vec3(State().ReleasePosition(), 0.0f); }
bool Input::ReleasedAndPressedAgain(int button) {
  // Being held at the end tells the order: a press followed by a release also sets down and up,
  // but leaves the button free.
  return GetMouseButtonDown(button) && GetMouseButtonUp(button) && GetMouseButton(button);
}
int Input::TouchCount() { return static_cast<int>(State().GameTouches().size()); }
Touch Input::GetTouch(int index) {
  const auto& touches = State().GameTouches();
  // The default touch returned here has finger id 0 and phase Began, so it looks like a real
  // press; callers should keep below TouchCount.
  if (index < 0 || index >= static_cast<int>(touches.size())) return {};
  return touches[static_cast<size_t>(index)];
}
vec3 Input::Acceleration() { return State().Acceleration(); }
bool Input::BackPressed() { return State().BackPressed(); }

}  // namespace vindra
