// The fidget hand played like a finger: its idle drumming, a drag that turns it and lets it
// settle back, the overlay, and the controller that does nothing of its own.
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "support/ScreenShapes.h"
#include "support/ToyScenario.h"
#include "toys/Game_60/FingerDrum.h"
#include "toys/Game_60/Game_60.h"

namespace vindra {
namespace {

using nlohmann::ordered_json;

// Plays scripted drags and clicks on the hand and reads its turn from the HandTurn fields of a
// fresh dump, while the bend of the fingers is read from the live joints. Each test starts with
// the hand untouched, facing the player at yaw 0, and the later checks in a test build on where
// its earlier drags left the hand.
class FidgetHandScenario : public test::ToyScenario {
 protected:
  void SetUp() override {
    ToyScenario::SetUp();
    ASSERT_TRUE(Open(Game_60Toy()));
    Script("wait 4");  // until the app's splash cover has lifted
  }
  static const ordered_json& Turn(const ordered_json& dump) { return Fields(dump, "Turntable", "HandTurn"); }
  // Brings the stored yaw to a signed angle around 0, so that 300 reads as -60 and left and right
  // can be told apart.
  float Yaw() { return Math::DeltaAngle(0, Turn(Dump())["_yaw"].get<float>()); }
  float Tilt() { return Turn(Dump())["_tilt"].get<float>(); }
  // The most any joint of `finger` bends, in degrees, over `seconds`.
  float MostBend(const std::string& finger, float seconds) {
    float most = 0;
    // Samples after every single frame, since a tap is short and its peak would be missed by
    // looking only at the end.
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      Script("frames 1");
      for (const FingerDrum::Finger& f : FindObjectOfType<FingerDrum>()->fingers)
        for (const Ref<GameObject>& joint : f.joints)
          if (joint->transform().Parent()->gameObject().name.starts_with(finger))
            most = std::max(most, glm::degrees(glm::angle(joint->transform().LocalRotation())));
    }
    // Stays 0 if no joint's parent has a name starting with `finger`.
    return most;
  }
};

// The hand, turned any way, and its pedestal show whole below the overlay's buttons.
TEST_F(FidgetHandScenario, TheHandShowsWholeBelowTheOverlayTurnedAnyWay) {
  const auto check = [] { EXPECT_TRUE(test::ShowWithin(test::OpenArea({}), {"Palm", "Bone", "Wrist", "Pedestal"})); };
  test::AtEveryScreenShape([&] { Script("frames 1"); }, check);
  // A slanting drag, so that the hand is both turned and tilted for the second check.
  Script("drag 0.3 0.7 0.55 0.2 0.3");
  test::AtEveryScreenShape([&] { Script("frames 1"); }, check);
}

TEST_F(FidgetHandScenario, LeftAloneEveryFingerDrumsInTurn) {
  const FingerDrum& drum = *FindObjectOfType<FingerDrum>();
  for (const char* finger : {"Thumb", "Index", "Middle", "Ring", "Little"}) {
    // One beat is enough to catch a whole tap whatever the finger's phase; the fingers are watched
    // one after another, each over its own beat.
    const float most = MostBend(finger, 1 / drum.beatsPerSecond);
    EXPECT_GT(most, drum.restCurl + drum.tapCurl * 0.8f) << finger << " taps within a beat";
  }
  EXPECT_NE(Object(Dump(), "Turntable/Lean/Hand")["rotation"], ordered_json::array({0, 0, 0})) << "it sways";
}

TEST_F(FidgetHandScenario, ADragTurnsItTheWayTheFingerWentThenItSettlesBackToFaceThePlayer) {
  Script("drag 0.3 0.5 0.6 0.5 0.3\nframes 1");
  EXPECT_LT(Yaw(), -60) << "its front turned to the right";
  // Kept from just after the release, so that a lower yaw 0.3 s later can only come from the hand
  // coasting on.
  const float released = Yaw();
  Script("wait 0.3");
  EXPECT_LT(Yaw(), released) << "a flung turn goes on a little";
  Script("wait 8");
  EXPECT_NEAR(Yaw(), 0, 1);
  EXPECT_NEAR(Tilt(), 0, 1);
}

TEST_F(FidgetHandScenario, ATiltStaysWithinItsLimits) {
  // Script heights count from the top, so this drag goes up nearly the whole screen and must end
  // exactly on the upper limit.
  Script("drag 0.5 0.9 0.5 0.05 0.3\nframes 1");
  EXPECT_FLOAT_EQ(Tilt(), Turn(Dump())["maxTilt"].get<float>());
  // Starts a frame after the first release, with the hand still tilted up, so it has to cross the
  // range to reach the opposite limit.
  Script("drag 0.5 0.05 0.5 0.95 0.3\nframes 1");
  EXPECT_FLOAT_EQ(Tilt(), -Turn(Dump())["maxTilt"].get<float>());
}

TEST_F(FidgetHandScenario, PressesOnTheOverlayDoNotTurnIt) {
  // Clicked twice, which puts the vibration setting back as it was.
  Script("click btn_Vibration\nframes 1\nclick btn_Vibration\nframes 1");
  EXPECT_EQ(Yaw(), 0);
  EXPECT_EQ(Turn(Dump())["_dragging"], false);
}

TEST_F(FidgetHandScenario, TheControllerAsksForNoBannerAndPlaysNothing) {
  Script("tap 0.5 0.5\ndrag 0.2 0.5 0.8 0.5 0.5\nwait 2");
  const ordered_json dump = Dump();
  EXPECT_EQ(dump["ads"]["banner"]["visible"], false);
  EXPECT_TRUE(dump["sounds"].empty());
  EXPECT_TRUE(dump["haptics"].empty());
  // Only the presence of the field is checked, which shows that the controller is on the hand.
  EXPECT_TRUE(Fields(dump, "FidgetHand", "FidgetHandController").contains("_rangeCheck"));
}

}  // namespace
}  // namespace vindra
