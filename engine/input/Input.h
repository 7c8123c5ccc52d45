// Per-frame input: the primary pointer (went down / held / released), the touch list with phases,
// the accelerometer and the back button.
//
// Events queued between frames apply to the next frame. The pointer went down on the frame its
// press applies to, is held from that frame until the frame before the release, and was released
// on the release frame; a press and release applied to one frame is down and up on that frame and
// never held. Finger 0 drives the pointer.
#pragma once

#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/math/Math.h"

namespace vindra {

struct Touch {
  int fingerId = 0;
  vec2 position{0};       // pixels from the bottom left
  vec2 deltaPosition{0};  // movement since the previous frame
  TouchPhase phase = TouchPhase::Began;
  bool mouse = false;  // the mouse's left button stands in for this finger (a desktop); toys
                       // that answer only real fingers skip it

  // Touched down or slid this frame: what a toy that answers fresh contact reads, skipping
  // fingers that rest, lift or were cancelled.
  bool BeganOrMoved() const { return phase == TouchPhase::Began || phase == TouchPhase::Moved; }
};

class InputState {
 public:
  void Queue(const InputEvent& event) { _queued.push_back(event); }
  // Applies the queued events; the frame loop calls it once at the start of every frame with the
  // screen's size in pixels. A position far off the screen (a script's odd numbers, a window's
  // wild mouse) is clamped to four screen sizes beyond its edge, one that is not a number keeps
  // the finger where it was, and tilt is bounded to what a phone's sensor reads.
  void BeginFrame(vec2 screenSize);

  bool PointerWentDown() const { return _down; }
  bool PointerHeld() const { return _held; }
  bool PointerReleased() const { return _up; }
  vec2 PointerPosition() const { return _pointer; }
  vec2 ReleasePosition() const { return _released; }
  const std::vector<Touch>& Touches() const { return _touches; }
  const vec3& Acceleration() const { return _acceleration; }
  bool BackPressed() const { return _back; }
  bool QuitRequested() const { return _quit; }
  ivec2 ResizedTo() const { return _resized; }

  // While a full-screen view of the platform (an interstitial ad) covers the app, the fingers are
  // the view's: widgets still get them, but what toys read through Input is empty. A stroke a toy
  // was following ends as a release with its touches cancelled, and a finger that went down
  // meanwhile reaches the toys only once it has lifted and pressed again. Takes effect at the
  // next frame.
  void SetWithheld(bool withheld) { _withheld = withheld; }
  bool GamePointerWentDown() const { return _gameDown; }
  bool GamePointerHeld() const { return _gameHeld; }
  bool GamePointerReleased() const { return _gameUp; }
  const std::vector<Touch>& GameTouches() const { return _gameTouches; }

 private:
  void ApplyTouch(InputEvent e);
  vec2 OnScreen(vec2 position, vec2 previous) const;
  void UpdateGameView();
  void WithholdFromGame();
  bool Hidden(int fingerId) const;

  std::vector<InputEvent> _queued;
  vec2 _screen{0};
  std::vector<Touch> _touches;
  vec2 _pointer{0};
  vec2 _released{0};
  vec3 _acceleration{0, 0, -1};  // a phone lying flat, screen up
  bool _down = false;
  bool _held = false;
  bool _up = false;
  bool _back = false;
  bool _quit = false;
  ivec2 _resized{0};

  bool _withheld = false;
  std::vector<int> _hiddenFingers;  // down while withheld, and not lifted since
  std::vector<Touch> _gameTouches;
  bool _gameDown = false;
  bool _gameHeld = false;
  bool _gameUp = false;
};

// The engine's input, as toys read it (empty while withheld). Button 0 is the primary pointer;
// other buttons never press.
class Input {
 public:
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  static vec3 MousePosition();  // z is 0
  // Where the pointer was at its last release; the same as MousePosition on a release frame,
  // unless it was pressed again in that frame.
  static vec3 ReleasePosition();
  // Released and pressed again within this frame: the release ends the earlier press, so a toy
  // handles it before the new press.
  static bool ReleasedAndPressedAgain(int button);
  static int TouchCount();
  static Touch GetTouch(int index);
  static vec3 Acceleration();
  static bool BackPressed();
  static InputState& State();
};

}  // namespace vindra
