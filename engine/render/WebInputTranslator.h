// Turns a browser's input events, as the canvas reports them, into engine input events: touches
// with their phases, the left mouse button as finger 0, device motion as acceleration in g and
// Escape as Back. Pure, so that it is tested on the desktop too; the canvas feeds it.
#pragma once

#include <string_view>
#include <vector>

#include "engine/input/FingerIds.h"
#include "engine/input/InputEvent.h"

namespace vindra {

// A changed touch point: the browser's identifier and where it is, in CSS pixels from the
// canvas's top left.
struct WebTouch {
  long identifier = 0;
  vec2 position{0};
};

enum class WebTouchKind { Start, Move, End, Cancel };

class WebInputTranslator {
 public:
  // Standard gravity, m/s².
  static constexpr float kGravity = 9.80665f;

  // `surface.windowSize` is the canvas's CSS size, `drawableSize` its pixels.
  void Touches(WebTouchKind kind, const std::vector<WebTouch>& changed, const InputSurface& surface,
               std::vector<InputEvent>& out);
  // `button` as MouseEvent.button: 0 is the left one.
  void MouseButton(bool down, int button, vec2 position, const InputSurface& surface, std::vector<InputEvent>& out);
  void MouseMove(vec2 position, const InputSurface& surface, std::vector<InputEvent>& out);
  // DeviceMotionEvent.accelerationIncludingGravity in m/s², the device's axes: the reaction to
  // gravity, so a phone lying face up reads +9.8 on z; the engine reports gravity, (0, 0, -1) g.
  void Motion(vec3 includingGravity, std::vector<InputEvent>& out);
  // KeyboardEvent.key of a key that went down.
  void KeyDown(std::string_view key, std::vector<InputEvent>& out);

 private:
  FingerIds _ids;
};

}  // namespace vindra
