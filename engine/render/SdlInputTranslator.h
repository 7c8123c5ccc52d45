// Turns SDL events into engine input events: mouse and fingers into touches, arrow keys and the
// accelerometer into acceleration, Escape into Back, the window's close and size into Quit and Resize.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/input/FingerIds.h"
#include "engine/input/InputEvent.h"

union SDL_Event;

namespace vindra {

class SdlInputTranslator {
 public:
  // Acceleration in g that one held arrow key adds along its axis, a stand-in for tilting a phone.
  static constexpr float kKeyTilt = 0.5f;

  // Appends what `event` means to the engine (often nothing) to `out`.
  void Translate(const SDL_Event& event, const InputSurface& surface, std::vector<InputEvent>& out);

 private:
  void TranslateMouseButton(const SDL_Event& event, const InputSurface& surface, std::vector<InputEvent>& out);
  void TranslateMouseMotion(const SDL_Event& event, const InputSurface& surface, std::vector<InputEvent>& out);
  void TranslateFinger(const SDL_Event& event, const InputSurface& surface, std::vector<InputEvent>& out);
  void TranslateKey(const SDL_Event& event, std::vector<InputEvent>& out);
  vec3 KeyTilt() const;

  FingerIds _ids;
  unsigned _arrowKeys = 0;  // one bit per held arrow key
};

}  // namespace vindra
