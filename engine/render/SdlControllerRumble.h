// Rumble on every attached game controller, for the haptic requests of a window run. Controllers
// plugged in later are found at the next request.
#pragma once

#include <vector>

namespace vindra {

class SdlControllerRumble {
 public:
  SdlControllerRumble();
  ~SdlControllerRumble();
  SdlControllerRumble(const SdlControllerRumble&) = delete;
  SdlControllerRumble& operator=(const SdlControllerRumble&) = delete;

  // strength 0..1 on both motors, for `milliseconds`.
  void Rumble(float strength, int milliseconds);

 private:
  void OpenAttached();

  bool _started = false;
  std::vector<void*> _controllers;  // SDL_GameController*
};

}  // namespace vindra
