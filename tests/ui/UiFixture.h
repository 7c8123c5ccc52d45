// An engine with an event system and a 720 × 1280 canvas (one canvas unit per pixel), widget
// builders placed by centre in canvas units from the bottom left, and fingers.
#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiImage.h"
#include "support/EngineFixture.h"

namespace vindra::test {

inline ::testing::AssertionResult RectNear(const Rect& actual, const Rect& expected, float tolerance = 1e-3f) {
  const vec4 a(actual.x, actual.y, actual.width, actual.height), e(expected.x, expected.y, expected.width, expected.height);
  if (glm::all(glm::lessThanEqual(glm::abs(a - e), vec4(tolerance)))) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "rect (" << a.x << ", " << a.y << ", " << a.z << " x " << a.w << "), expected ("
                                       << e.x << ", " << e.y << ", " << e.z << " x " << e.w << ")";
}

class UiTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    events = &engine->AddSystem<EventSystem>();
    canvas = CreateCanvas("Canvas");
  }

  // Anchored at the parent's bottom left, so `centre` is measured from there.
  static RectTransform* Place(RectTransform* rect, vec2 centre, vec2 size) {
    rect->anchorMin = rect->anchorMax = vec2(0);
    rect->anchoredPosition = centre;
    rect->sizeDelta = size;
    return rect;
  }
  template <class T = UiImage>
  T* Widget(const std::string& name, vec2 centre, vec2 size, Transform* parent = nullptr) {
    T* widget = CreateWidget<T>(name, parent ? *parent : canvas->transform());
    Place(widget->template GetComponent<RectTransform>(), centre, size);
    return widget;
  }

  void Finger(int id, TouchPhase phase, vec2 at) {
    InputEvent e;
    e.kind = InputEvent::Kind::Touch;
    e.touchId = id;
    e.phase = phase;
    e.position = at;
    engine->input.Queue(e);
  }
  // Each of these steps one frame.
  void Down(vec2 at, int id = 0) { Step(id, TouchPhase::Began, at); }
  void MoveTo(vec2 at, int id = 0) { Step(id, TouchPhase::Moved, at); }
  void Up(vec2 at, int id = 0) { Step(id, TouchPhase::Ended, at); }
  void Tap(vec2 at) {
    Down(at);
    Up(at);
  }
  // Down at `from`, `steps` frames of moves to `to`, up there.
  void DragFinger(vec2 from, vec2 to, int steps = 10) {
    Down(from);
    for (int i = 1; i <= steps; ++i) MoveTo(glm::mix(from, to, float(i) / steps));
    Up(to);
  }

  void Step(int id, TouchPhase phase, vec2 at) {
    Finger(id, phase, at);
    Frames(1);
  }

  EventSystem* events = nullptr;
  Canvas* canvas = nullptr;
};

}  // namespace vindra::test
