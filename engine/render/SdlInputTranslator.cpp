// Translation of SDL events into InputEvents; pure apart from the held mouse, fingers and keys.
#include "engine/render/SdlInputTranslator.h"

#include <SDL.h>

#include <algorithm>

namespace vindra {

namespace {

// Translate picks a handler by SDL event type, and one SDL event yields at most one InputEvent.
// Mouse and fingers share the id table in _ids, so a touch keeps its id from press to lift; the
// mouse reports as touch 0. Arrow keys live in a bit mask from which the whole tilt is worked out
// again at each change. Positions come out in drawable pixels with y upwards.
enum ArrowBit : unsigned { kLeft = 1, kRight = 2, kUp = 4, kDown = 8 };

unsigned ArrowBitOf(SDL_Scancode code) {
  switch (code) {
    case SDL_SCANCODE_LEFT: return kLeft;
    case SDL_SCANCODE_RIGHT: return kRight;
    case SDL_SCANCODE_UP: return kUp;
    case SDL_SCANCODE_DOWN: return kDown;
    default: return 0;
  }
}

// The centre of the window pixel under the mouse, in drawable pixels from the bottom left.
vec2 MousePixel(int x, int y, const InputSurface& s) {
  // Window points become drawable pixels here; the lower limit of 1 avoids dividing by an empty
  // window. With a 400x300 window on an 800x600 drawable, mouse (0, 0) becomes (1, 599).
  vec2 scale = vec2(s.drawableSize) / vec2(glm::max(s.windowSize, ivec2(1)));
  return {(x + 0.5f) * scale.x, s.drawableSize.y - (y + 0.5f) * scale.y};
}

vec2 FingerPixel(float x, float y, const InputSurface& s) {
  return {x * s.drawableSize.x, (1.0f - y) * s.drawableSize.y};
}

InputEvent Touch(int id, TouchPhase phase, vec2 position, bool mouse = false) {
  InputEvent e;
  e.kind = InputEvent::Kind::Touch;
  e.touchId = id;
  e.phase = phase;
  e.position = position;
  e.mouse = mouse;
  return e;
}

InputEvent Simple(InputEvent::Kind kind) {
  InputEvent e;
  e.kind = kind;
  return e;
}

InputEvent Acceleration(vec3 g) {
  InputEvent e = Simple(InputEvent::Kind::Acceleration);
  e.acceleration = g;
  return e;
}

TouchPhase FingerPhase(uint32_t type) {
  if (type == SDL_FINGERDOWN) return TouchPhase::Began;
  return type == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved;
}

}  // namespace

void SdlInputTranslator::Translate(const SDL_Event& event, const InputSurface& surface, std::vector<InputEvent>& out) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return TranslateMouseButton(event, surface, out);
    case SDL_MOUSEMOTION: return TranslateMouseMotion(event, surface, out);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return TranslateFinger(event, surface, out);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return TranslateKey(event, out);
    case SDL_QUIT: out.push_back(Simple(InputEvent::Kind::Quit)); return;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        InputEvent e = Simple(InputEvent::Kind::Resize);
        // The size is taken from the surface because the SDL event carries window points, not
        // drawable pixels.
        e.size = surface.drawableSize;
        out.push_back(e);
      }
      return;
    case SDL_SENSORUPDATE: {
      // Only accelerometers are opened. SDL reports the reaction to gravity in m/s² (a phone lying
      // face up reads +9.8 on z); the engine reports gravity itself in g, so (0, 0, -1) there.
      const float* d = event.sensor.data;
      out.push_back(Acceleration(vec3(d[0], d[1], d[2]) / -SDL_STANDARD_GRAVITY));
      return;
    }
    default: return;
  }
}

void SdlInputTranslator::TranslateMouseButton(const SDL_Event& event, const InputSurface& surface,
                                              std::vector<InputEvent>& out) {
  const SDL_MouseButtonEvent& b = event.button;
  // Mouse events that SDL makes out of touches are dropped, as the finger events already report
  // them.
  if (b.button != SDL_BUTTON_LEFT || b.which == SDL_TOUCH_MOUSEID) return;
  const bool down = event.type == SDL_MOUSEBUTTONDOWN;
  if (!(down ? _ids.PressMouse() : _ids.ReleaseMouse())) return;
  out.push_back(Touch(0, down ? TouchPhase::Began : TouchPhase::Ended, MousePixel(b.x, b.y, surface), true));
}

void SdlInputTranslator::TranslateMouseMotion(const SDL_Event& event, const InputSurface& surface,
                                              std::vector<InputEvent>& out) {
  const SDL_MouseMotionEvent& m = event.motion;
  // Movement counts only while the button is held; hovering produces nothing.
  if (!_ids.MouseHeld() || m.which == SDL_TOUCH_MOUSEID) return;
  out.push_back(Touch(0, TouchPhase::Moved, MousePixel(m.x, m.y, surface), true));
}

void SdlInputTranslator::TranslateFinger(const SDL_Event& event, const InputSurface& surface,
                                         std::vector<InputEvent>& out) {
  const SDL_TouchFingerEvent& f = event.tfinger;
  const FingerKey key{f.touchId, f.fingerId};
  // Only a finger going down takes an id. Motion and lift look it up, and a finger that has none
  // is ignored.
  const std::optional<int> id = event.type == SDL_FINGERDOWN ? _ids.Press(key) : _ids.Find(key);
  if (!id) return;
  out.push_back(Touch(*id, FingerPhase(event.type), FingerPixel(f.x, f.y, surface)));
  // The id is given up only once the Ended touch carries it, which leaves it free for a later
  // finger.
  if (event.type == SDL_FINGERUP) _ids.Release(key);
}

void SdlInputTranslator::TranslateKey(const SDL_Event& event, std::vector<InputEvent>& out) {
  const SDL_KeyboardEvent& k = event.key;
  const bool down = event.type == SDL_KEYDOWN;
  // Auto-repeat is dropped, so holding Escape sends Back once.
  if (k.repeat) return;
  if (down && (k.keysym.sym == SDLK_ESCAPE || k.keysym.sym == SDLK_AC_BACK)) {
    out.push_back(Simple(InputEvent::Kind::Back));
    return;
  }
  // Any other key, and the release of Escape, has bit 0 and stops at the check below.
  unsigned bit = ArrowBitOf(k.keysym.scancode);
  // With right held (2), pressing up (4) gives 6; releasing right then leaves 4. An unchanged mask
  // sends no event.
  unsigned held = down ? (_arrowKeys | bit) : (_arrowKeys & ~bit);
  if (!bit || held == _arrowKeys) return;
  _arrowKeys = held;
  out.push_back(Acceleration(KeyTilt()));
}

// Opposite keys cancel out. The z part fills the vector up to length 1, like gravity on a tilted
// phone: right alone gives (0.5, 0, -0.87), right and up give (0.5, 0.5, -0.71), and no key gives
// (0, 0, -1).
vec3 SdlInputTranslator::KeyTilt() const {
  auto axis = [this](unsigned positive, unsigned negative) {
    return kKeyTilt * (float((_arrowKeys & positive) != 0) - float((_arrowKeys & negative) != 0));
  };
  vec2 tilt{axis(kRight, kLeft), axis(kUp, kDown)};
  return {tilt, -std::sqrt(std::max(0.0f, 1.0f - glm::dot(tilt, tilt)))};
}

}  // namespace vindra
