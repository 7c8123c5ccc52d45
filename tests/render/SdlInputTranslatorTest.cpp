// Translation of synthetic SDL events into engine input: touches, tilt, Back, Quit and Resize.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/render/SdlInputTranslator.h"

namespace vindra {
namespace {

// A high-DPI window: 360×640 points, 720×1280 pixels.
constexpr InputSurface kSurface{{360, 640}, {720, 1280}};

// Feeds hand-made SDL events to one translator and checks the engine events that come out. The
// translator lives as long as the test and remembers held buttons, fingers and keys, so the order
// of the Feed calls is part of what each test checks. The static helpers build events from zeroed
// structures, and all positions are converted with kSurface.
class SdlInput : public ::testing::Test {
 protected:
  std::vector<InputEvent> Feed(const SDL_Event& event) {
    // A new vector for each event, so the result holds only what this event produced, while the
    // translator's state carries over.
    std::vector<InputEvent> out;
    translator.Translate(event, kSurface, out);
    return out;
  }

  // Coordinates are window points with y down. The zeroed `which` field marks a real mouse, not
  // one that SDL made up from a touch.
  static SDL_Event MouseButton(bool down, int x, int y, uint8_t button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
  }
  static SDL_Event MouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
  }
  // Position is a fraction of the surface with y down, not points. The touch device is the same
  // for all, so fingers differ only by their finger id.
  static SDL_Event Finger(uint32_t type, SDL_FingerID finger, float x = 0.5f, float y = 0.5f) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 7;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
  static SDL_Event Key(bool down, SDL_Scancode scancode, SDL_Keycode sym = SDLK_UNKNOWN, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = scancode;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
  }

  // The touch id each event produced, -1 for none.
  int TouchId(const SDL_Event& event) {
    std::vector<InputEvent> out = Feed(event);
    return out.empty() ? -1 : out[0].touchId;
  }

  SdlInputTranslator translator;
};

TEST_F(SdlInput, LeftMouseButtonIsTouchZeroInDrawablePixelsFromTheBottomLeft) {
  std::vector<InputEvent> down = Feed(MouseButton(true, 0, 0));
  ASSERT_EQ(down.size(), 1u);
  EXPECT_EQ(down[0].kind, InputEvent::Kind::Touch);
  EXPECT_EQ(down[0].touchId, 0);
  EXPECT_EQ(down[0].phase, TouchPhase::Began);
  // y is flipped: (0 + 0.5) * 2 = 1 from the left, and 1280 - 1 = 1279 from the bottom.
  EXPECT_EQ(down[0].position, vec2(1, 1279));  // centre of the top-left point, 2×2 pixels
  EXPECT_TRUE(down[0].mouse);

  std::vector<InputEvent> moved = Feed(MouseMotion(100, 600));
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(moved[0].phase, TouchPhase::Moved);
  // 100.5 * 2 = 201, and 1280 - 600.5 * 2 = 79.
  EXPECT_EQ(moved[0].position, vec2(201, 79));
  EXPECT_TRUE(moved[0].mouse);

  std::vector<InputEvent> up = Feed(MouseButton(false, 100, 600));
  ASSERT_EQ(up.size(), 1u);
  EXPECT_EQ(up[0].phase, TouchPhase::Ended);
  EXPECT_TRUE(up[0].mouse);
}

TEST_F(SdlInput, MouseGivesNothingWhenNotHeldOrNotTheLeftButton) {
  EXPECT_TRUE(Feed(MouseMotion(10, 10)).empty());
  EXPECT_TRUE(Feed(MouseButton(true, 10, 10, SDL_BUTTON_RIGHT)).empty());
  SDL_Event fromTouch = MouseButton(true, 10, 10);
  // SDL can mirror a finger as mouse events under this id; taking them as well would turn one
  // finger into two touches.
  fromTouch.button.which = SDL_TOUCH_MOUSEID;
  EXPECT_TRUE(Feed(fromTouch).empty());
  // Neither press above was accepted, so this release has no touch to end.
  EXPECT_TRUE(Feed(MouseButton(false, 10, 10)).empty());
}

TEST_F(SdlInput, FingersTakeZeroWhenFirstThenTheLowestFreeIdFromOne) {
  EXPECT_EQ(TouchId(Finger(SDL_FINGERDOWN, 100)), 0);
  EXPECT_EQ(TouchId(Finger(SDL_FINGERDOWN, 101)), 1);
  EXPECT_EQ(TouchId(Finger(SDL_FINGERDOWN, 102)), 2);
  EXPECT_EQ(TouchId(Finger(SDL_FINGERUP, 100)), 0);
  EXPECT_EQ(TouchId(Finger(SDL_FINGERUP, 101)), 1);
  // Finger 102 still holds 2, so the search from 1 finds the id that finger 101 gave up.
  EXPECT_EQ(TouchId(Finger(SDL_FINGERDOWN, 103)), 1) << "0 is free but another finger is still down";
  EXPECT_EQ(TouchId(Finger(SDL_FINGERMOTION, 102)), 2);
  EXPECT_EQ(TouchId(Finger(SDL_FINGERUP, 102)), 2);
  EXPECT_EQ(TouchId(Finger(SDL_FINGERUP, 103)), 1);
  // All fingers are up by now, so this one is the first again and gets 0.
  EXPECT_EQ(TouchId(Finger(SDL_FINGERDOWN, 104)), 0);
  EXPECT_EQ(TouchId(Finger(SDL_FINGERMOTION, 999)), -1) << "an unknown finger is ignored";
}

TEST_F(SdlInput, MouseAndFingersNeverHoldIdZeroTogether) {
  EXPECT_EQ(TouchId(MouseButton(true, 10, 10)), 0);
  // The mouse holds 0, so even the first finger has to start from 1.
  EXPECT_EQ(TouchId(Finger(SDL_FINGERDOWN, 100)), 1);
  EXPECT_EQ(TouchId(MouseButton(false, 10, 10)), 0);
  EXPECT_EQ(TouchId(Finger(SDL_FINGERUP, 100)), 1);

  EXPECT_EQ(TouchId(Finger(SDL_FINGERDOWN, 101)), 0);
  EXPECT_EQ(TouchId(MouseButton(true, 10, 10)), -1) << "the finger holds id 0";
  // The refused press must leave no trace: the motion and the release that follow it give nothing
  // either, or finger 101 would be moved or ended by the mouse.
  EXPECT_EQ(TouchId(MouseMotion(20, 20)), -1);
  EXPECT_EQ(TouchId(MouseButton(false, 20, 20)), -1);
}

TEST_F(SdlInput, FingerPositionIsAFractionOfTheDrawable) {
  std::vector<InputEvent> out = Feed(Finger(SDL_FINGERDOWN, 1, 0.25f, 0.75f));
  ASSERT_EQ(out.size(), 1u);
  // 0.25 * 720 = 180, and y is flipped: (1 - 0.75) * 1280 = 320.
  EXPECT_EQ(out[0].position, vec2(180, 320));
  EXPECT_FALSE(out[0].mouse);
  out = Feed(Finger(SDL_FINGERUP, 1, 0.5f, 0.0f));
  EXPECT_EQ(out[0].phase, TouchPhase::Ended);
  // The lift reports its own position, not the last one known; y = 0 is the top edge, hence 1280.
  EXPECT_EQ(out[0].position, vec2(360, 1280));
}

TEST_F(SdlInput, HeldArrowKeysTiltTheAccelerometer) {
  const float t = SdlInputTranslator::kKeyTilt;
  struct Step {
    SDL_Event event;
    bool emits;
    vec3 acceleration;
  };
  // The steps build on each other, as keys stay held until released. Each change of a held arrow
  // gives one event and a key repeat gives none. Up and Down together cancel to y = 0, and
  // releasing Up then leaves -t. z is chosen to keep the vector at length 1, as gravity at rest is
  // 1 g: with x = -t and y = t it is -sqrt(1 - 2t²).
  const Step steps[] = {
      {Key(true, SDL_SCANCODE_LEFT), true, {-t, 0, -std::sqrt(1 - t * t)}},
      {Key(true, SDL_SCANCODE_LEFT, SDLK_UNKNOWN, true), false, {}},
      {Key(true, SDL_SCANCODE_UP), true, {-t, t, -std::sqrt(1 - 2 * t * t)}},
      {Key(false, SDL_SCANCODE_LEFT), true, {0, t, -std::sqrt(1 - t * t)}},
      {Key(true, SDL_SCANCODE_DOWN), true, {0, 0, -1}},
      {Key(false, SDL_SCANCODE_UP), true, {0, -t, -std::sqrt(1 - t * t)}},
      {Key(false, SDL_SCANCODE_DOWN), true, {0, 0, -1}},
      {Key(true, SDL_SCANCODE_A), false, {}},
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    std::vector<InputEvent> out = Feed(steps[i].event);
    // Stops the test on a wrong count, since out[0] is read below.
    ASSERT_EQ(out.size(), steps[i].emits ? 1u : 0u) << "step " << i;
    if (!steps[i].emits) continue;
    EXPECT_EQ(out[0].kind, InputEvent::Kind::Acceleration);
    EXPECT_LT(glm::distance(out[0].acceleration, steps[i].acceleration), 1e-5f) << "step " << i;
  }
}

TEST_F(SdlInput, SensorReadingBecomesGravityInG) {
  SDL_Event e{};
  e.type = SDL_SENSORUPDATE;
  // At rest the sensor reports the upward push against gravity in m/s², so the reading is divided
  // by standard gravity and negated: +1 g on z becomes -1.
  e.sensor.data[2] = SDL_STANDARD_GRAVITY;  // lying face up
  std::vector<InputEvent> out = Feed(e);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_LT(glm::distance(out[0].acceleration, vec3(0, 0, -1)), 1e-6f);
}

TEST_F(SdlInput, EscapeBackQuitAndResizeBecomeTheirEvents) {
  struct Case {
    SDL_Event event;
    InputEvent::Kind kind;
  };
  SDL_Event quit{}, resized{};
  quit.type = SDL_QUIT;
  resized.type = SDL_WINDOWEVENT;
  resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  // Both keys carry the scancode and the keycode, so the test does not depend on which of them the
  // translator reads.
  const Case cases[] = {
      {Key(true, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE), InputEvent::Kind::Back},
      {Key(true, SDL_SCANCODE_AC_BACK, SDLK_AC_BACK), InputEvent::Kind::Back},
      {quit, InputEvent::Kind::Quit},
      {resized, InputEvent::Kind::Resize},
  };
  for (const Case& c : cases) {
    std::vector<InputEvent> out = Feed(c.event);
    ASSERT_EQ(out.size(), 1u) << "kind " << int(c.kind);
    EXPECT_EQ(out[0].kind, c.kind);
  }
  // The size is in pixels, 720×1280, not in window points.
  EXPECT_EQ(Feed(resized)[0].size, kSurface.drawableSize);
  // Only the press means Back; an event on release too would go back twice for one keystroke.
  EXPECT_TRUE(Feed(Key(false, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE)).empty());
}

}  // namespace
}  // namespace vindra
