// Translation of browser input into InputEvents; pure apart from the fingers and mouse held.
#include "engine/render/WebInputTranslator.h"

namespace vindra {

namespace {

// Browser touches, mouse, motion and keys are turned into InputEvents appended to the caller's
// list. Touches and the mouse share the id table in _ids, where a press takes an id and a lift or
// cancel frees it. Positions are scaled from CSS to drawable pixels and flipped so that y runs
// upwards.
vec2 CanvasPixel(vec2 css, const InputSurface& s) {
  // A 300x200 canvas with a 600x400 drawable turns (10, 20) into (20, 360). The lower limit of 1
  // avoids dividing by an empty canvas.
  const vec2 scale = vec2(s.drawableSize) / vec2(glm::max(s.windowSize, ivec2(1)));
  return {css.x * scale.x, s.drawableSize.y - css.y * scale.y};
}

TouchPhase PhaseOf(WebTouchKind kind) {
  switch (kind) {
    case WebTouchKind::Start: return TouchPhase::Began;
    case WebTouchKind::Move: return TouchPhase::Moved;
    case WebTouchKind::End: return TouchPhase::Ended;
    case WebTouchKind::Cancel: return TouchPhase::Canceled;
  }
  return TouchPhase::Moved;
}

}  // namespace

void WebInputTranslator::Touches(WebTouchKind kind, const std::vector<WebTouch>& changed, const InputSurface& surface,
                                 std::vector<InputEvent>& out) {
  const bool lifted = kind == WebTouchKind::End || kind == WebTouchKind::Cancel;
  for (const WebTouch& touch : changed) {
    const FingerKey key{0, touch.identifier};
    // Only a start takes an id; a move or lift of an unknown touch is skipped while the others in
    // the list go on.
    const std::optional<int> id = kind == WebTouchKind::Start ? _ids.Press(key) : _ids.Find(key);
    if (!id) continue;
    out.push_back(InputEvent::TouchAt(*id, PhaseOf(kind), CanvasPixel(touch.position, surface)));
    // A cancel frees the id as a lift does, or it would stay taken.
    if (lifted) _ids.Release(key);
  }
}

void WebInputTranslator::MouseButton(bool down, int button, vec2 position, const InputSurface& surface,
                                     std::vector<InputEvent>& out) {
  // Other buttons stop at the first test and leave the held state alone.
  if (button != 0 || !(down ? _ids.PressMouse() : _ids.ReleaseMouse())) return;
  out.push_back(InputEvent::TouchAt(0, down ? TouchPhase::Began : TouchPhase::Ended, CanvasPixel(position, surface), true));
}

void WebInputTranslator::MouseMove(vec2 position, const InputSurface& surface, std::vector<InputEvent>& out) {
  if (_ids.MouseHeld()) out.push_back(InputEvent::TouchAt(0, TouchPhase::Moved, CanvasPixel(position, surface), true));
}

void WebInputTranslator::Motion(vec3 includingGravity, std::vector<InputEvent>& out) {
  // The reading is the reaction to gravity, so the sign flips: +kGravity on z becomes -1.
  out.push_back(InputEvent::Tilt(includingGravity / -kGravity));
}

void WebInputTranslator::KeyDown(std::string_view key, std::vector<InputEvent>& out) {
  if (key != "Escape") return;
  InputEvent back;
  back.kind = InputEvent::Kind::Back;
  out.push_back(back);
}

}  // namespace vindra
