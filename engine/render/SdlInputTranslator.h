// Turns SDL events into engine input events: mouse and fingers into touches, arrow keys and the
// accelerometer into acceleration, Escape into Back, the window's close and size into Quit and Resize.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/input/InputEvent.h"

union SDL_Event;

namespace vindra {

// SDL gives mouse positions in window coordinates (points on high-DPI screens) and finger
// positions as fractions of the window; the engine wants drawable pixels from the bottom left.
struct InputSurface {
  ivec2 windowSize{720, 1280};
  ivec2 drawableSize{720, 1280};
};

class SdlInputTranslator {
 public:
  // Acceleration in g that one held arrow key adds along its axis, a stand-in for tilting a phone.
  static constexpr float kKeyTilt = 0.5f;

  // Appends what `event` means to the engine (often nothing) to `out`.
  void Translate(const SDL_Event& event, const InputSurface& surface, std::vector<InputEvent>& out);

 private:
  struct Finger {
    int64_t device = 0;
    int64_t finger = 0;
    int touchId = 0;
  };

  void TranslateMouseButton(const SDL_Event& event, const InputSurface& surface, std::vector<InputEvent>& out);
  void TranslateMouseMotion(const SDL_Event& event, const InputSurface& surface, std::vector<InputEvent>& out);
  void TranslateFinger(const SDL_Event& event, const InputSurface& surface, std::vector<InputEvent>& out);
  void TranslateKey(const SDL_Event& event, std::vector<InputEvent>& out);
  bool TouchIdInUse(int id) const;
  int FreeTouchId() const;
  vec3 KeyTilt() const;

  bool _mouseHeld = false;  // the left button holds touch id 0
  std::vector<Finger> _fingers;
  unsigned _arrowKeys = 0;  // one bit per held arrow key
};

}  // namespace vindra
