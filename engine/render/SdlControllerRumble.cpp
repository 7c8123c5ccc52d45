// Game-controller rumble through SDL.
#include "engine/render/SdlControllerRumble.h"

#include <SDL.h>

#include <algorithm>

namespace vindra {

namespace {
// A rumble request first brings the list of open controllers up to date, then sends one level to
// both motors of each. The list keeps one SDL reference per controller, closed when the controller
// is found detached or at destruction. If the SDL subsystem did not start, requests do nothing.
SDL_GameController* AsController(void* handle) { return static_cast<SDL_GameController*>(handle); }
}  // namespace

SdlControllerRumble::SdlControllerRumble() { _started = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0; }

SdlControllerRumble::~SdlControllerRumble() {
  // Handles are closed before the subsystem that owns them is shut down.
  for (void* controller : _controllers) SDL_GameControllerClose(AsController(controller));
  if (_started) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlControllerRumble::OpenAttached() {
  std::erase_if(_controllers, [](void* controller) {
    if (SDL_GameControllerGetAttached(AsController(controller))) return false;
    SDL_GameControllerClose(AsController(controller));
    return true;
  });
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (!SDL_IsGameController(i)) continue;
    SDL_GameController* controller = SDL_GameControllerOpen(i);  // the same handle again when already open
    if (!controller) continue;
    if (std::find(_controllers.begin(), _controllers.end(), controller) == _controllers.end())
      _controllers.push_back(controller);
    else
      SDL_GameControllerClose(controller);  // drops the reference this open added
  }
}

void SdlControllerRumble::Rumble(float strength, int milliseconds) {
  if (!_started) return;
  OpenAttached();
  // Clamping first keeps the product within 16 bits: 0.5 gives 32767, and 1.0 or more gives 65535.
  const auto level = static_cast<Uint16>(std::clamp(strength, 0.0f, 1.0f) * 0xffff);
  for (void* controller : _controllers)
    SDL_GameControllerRumble(AsController(controller), level, level, static_cast<Uint32>(std::max(0, milliseconds)));
}

}  // namespace vindra
