// Translation of browser input into engine input: finger ids and phases, CSS pixels to drawable
// pixels, the mouse as finger 0, device motion in g and Escape as Back.
#include <gtest/gtest.h>

#include "engine/render/WebInputTranslator.h"

namespace vindra {
namespace {

// A phone at a device-pixel ratio of 2: 360×640 CSS pixels, 720×1280 pixels.
constexpr InputSurface kPhoneCanvas{{360, 640}, {720, 1280}};

// Feeds browser touches, mouse actions, motion and keys to one translator and checks the engine
// events that come out. The translator lives for a whole test because it remembers which fingers
// are down and the ids it gave them, so each call depends on those before it. Touch collects the
// events of a single call in a fresh list, and IdOf reduces such a list to one finger id.
class WebInput : public ::testing::Test {
 protected:
  std::vector<InputEvent> Touch(WebTouchKind kind, std::vector<WebTouch> changed) {
    std::vector<InputEvent> out;
    translator.Touches(kind, changed, kPhoneCanvas, out);
    return out;
  }
  // Returns -1 when the call gave no event, which is how a test sees that a touch was ignored.
  int IdOf(WebTouchKind kind, long identifier) {
    std::vector<InputEvent> out = Touch(kind, {{identifier, {10, 10}}});
    return out.empty() ? -1 : out[0].touchId;
  }
  WebInputTranslator translator;
};

TEST_F(WebInput, TouchesBecomeFingersWithPhasesInDrawablePixelsFromTheBottomLeft) {
  // At a ratio of 2 and with y counted upwards, CSS (90, 160) becomes x = 180 and y = 1280 - 320 =
  // 960. CSS y = 640 is the bottom edge, so it becomes 0.
  std::vector<InputEvent> down = Touch(WebTouchKind::Start, {{41, {90, 160}}, {42, {180, 640}}});
  ASSERT_EQ(down.size(), 2u);
  EXPECT_EQ(down[0].touchId, 0);
  EXPECT_EQ(down[0].phase, TouchPhase::Began);
  EXPECT_EQ(down[0].position, vec2(180, 960));
  EXPECT_EQ(down[1].touchId, 1);
  EXPECT_EQ(down[1].position, vec2(360, 0));

  const struct {
    WebTouchKind kind;
    TouchPhase phase;
  } cases[] = {{WebTouchKind::Move, TouchPhase::Moved}, {WebTouchKind::End, TouchPhase::Ended}};
  // Move has to come before End, because the second case lifts finger 42.
  for (const auto& c : cases) {
    std::vector<InputEvent> out = Touch(c.kind, {{42, {0, 0}}});
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].touchId, 1);
    EXPECT_EQ(out[0].phase, c.phase);
    EXPECT_EQ(out[0].position, vec2(0, 1280));
  }
  std::vector<InputEvent> cancelled = Touch(WebTouchKind::Cancel, {{41, {0, 0}}});
  ASSERT_EQ(cancelled.size(), 1u);
  EXPECT_EQ(cancelled[0].phase, TouchPhase::Canceled);
  EXPECT_TRUE(Touch(WebTouchKind::Move, {{41, {0, 0}}}).empty()) << "a lifted finger is forgotten";
}

TEST_F(WebInput, ALiftedPrimaryFingerIsNotReplacedWhileOthersAreDown) {
  EXPECT_EQ(IdOf(WebTouchKind::Start, 1), 0);
  EXPECT_EQ(IdOf(WebTouchKind::Start, 2), 1);
  EXPECT_EQ(IdOf(WebTouchKind::End, 1), 0);
  // Finger 1 has left id 0, but finger 2 is still down, so the newcomer gets 2 and does not become
  // the pointer.
  EXPECT_EQ(IdOf(WebTouchKind::Start, 3), 2);
  EXPECT_EQ(IdOf(WebTouchKind::Start, 3), -1) << "a finger already down";
  EXPECT_EQ(IdOf(WebTouchKind::End, 2), 1);
  EXPECT_EQ(IdOf(WebTouchKind::End, 3), 2);
  EXPECT_EQ(IdOf(WebTouchKind::Start, 4), 0) << "all lifted: the next finger is the pointer again";
}

TEST_F(WebInput, TheLeftButtonIsFingerZeroUnlessAFingerHoldsIt) {
  std::vector<InputEvent> out;
  translator.MouseMove({10, 10}, kPhoneCanvas, out);
  translator.MouseButton(true, 2, {10, 10}, kPhoneCanvas, out);
  EXPECT_TRUE(out.empty()) << "no motion without the button, and only the left button presses";
  translator.MouseButton(true, 0, {10, 20}, kPhoneCanvas, out);
  translator.MouseMove({20, 20}, kPhoneCanvas, out);
  translator.MouseButton(false, 0, {20, 20}, kPhoneCanvas, out);
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0].phase, TouchPhase::Began);
  EXPECT_EQ(out[0].position, vec2(20, 1240));
  EXPECT_EQ(out[1].phase, TouchPhase::Moved);
  EXPECT_EQ(out[2].phase, TouchPhase::Ended);
  for (const InputEvent& e : out) EXPECT_TRUE(e.mouse) << "the mouse's touches say so";
  EXPECT_FALSE(Touch(WebTouchKind::Start, {{7, {1, 1}}})[0].mouse);
  Touch(WebTouchKind::End, {{7, {1, 1}}});

  out.clear();
  // Finger 5 now holds id 0, so the mouse press gives no event and uses up no id: the next finger
  // gets 1.
  Touch(WebTouchKind::Start, {{5, {1, 1}}});
  translator.MouseButton(true, 0, {10, 10}, kPhoneCanvas, out);
  EXPECT_TRUE(out.empty());
  EXPECT_EQ(IdOf(WebTouchKind::Start, 6), 1);
}

TEST_F(WebInput, MotionIsGravityInGAndEscapeIsBack) {
  std::vector<InputEvent> out;
  // Gravity along +z comes out as -1, divided by kGravity and with its sign turned. The key "a"
  // adds no event, which leaves two.
  translator.Motion({0, 0, WebInputTranslator::kGravity}, out);
  translator.KeyDown("a", out);
  translator.KeyDown("Escape", out);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].kind, InputEvent::Kind::Acceleration);
  EXPECT_NEAR(out[0].acceleration.z, -1.0f, 1e-6f);
  EXPECT_EQ(out[1].kind, InputEvent::Kind::Back);
}

}  // namespace
}  // namespace vindra
