// The pencil sharpener turned by a finger circling it: turning, shaving on the left half, the
// used-up pencil dropping and a fresh one rising, shavings, sounds, and the finger followed
// through the replacement.
#include <gtest/gtest.h>

#include <cmath>

#include "data/GameSettingMgr.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/graphics/Camera.h"
#include "support/OpenArea.h"
#include "support/ToyScenario.h"
#include "toys/Game_48/Game_48.h"
#include "toys/Game_48/GotButController.h"
#include "toys/Game_48/ShavingCurls.h"

namespace vindra {
namespace {

using nlohmann::ordered_json;

class PencilScenario : public test::ToyScenario {
 protected:
  void SetUp() override {
    ToyScenario::SetUp();
    ASSERT_TRUE(Open(Game_48Toy()));
    Script("wait 2.5");  // the splash lifts
  }

  static GotButController& Controller() { return *GotButController::Instance(); }
  static const ordered_json& Turner(const ordered_json& dump) {
    return Fields(dump, "SharpenerInput/TurnArea", "GotButController");
  }
  static float Scale() { return Controller().pencilScale->transform().LocalScale().y; }
  static float HolderY() { return Controller().pencilTr->transform().Parent()->Position().y; }
  // The pencil's pivot on screen, pixels.
  static vec2 Centre() { return vec2(Camera::Main()->WorldToScreenPoint(Controller().pencilTr->transform().Position())); }
  // A script position `radius` pixels from the pencil, where it was at the last press, at
  // `degrees` clockwise from straight up.
  std::string Around(float degrees, float radius = 150) const {
    const float a = degrees * Math::Deg2Rad;
    const vec2 p = pressedCentre + radius * vec2(std::sin(a), std::cos(a));
    return std::to_string(p.x / Screen::Width()) + " " + std::to_string(1 - p.y / Screen::Height());
  }
  // A finger goes down there; the moves after it go round where the controller saw the pencil.
  void Press(float degrees, float radius = 150) {
    pressedCentre = Centre();
    Script("down " + Around(degrees, radius) + "\nframes 1");
    const ordered_json dump = Dump();
    const ordered_json& centre = Turner(dump)["centerPoint"];
    pressedCentre = {centre[0].get<float>(), centre[1].get<float>()};
  }
  // A finger already down moves clockwise from `fromDegrees` through `degrees`, a step a frame.
  void Circle(float fromDegrees, float degrees, float step = 6, float radius = 150) {
    std::string script;
    const int steps = static_cast<int>(std::abs(degrees) / step);
    for (int i = 1; i <= steps; ++i)
      script += "move " + Around(fromDegrees + std::copysign(step * i, degrees), radius) + "\nframes 1\n";
    Script(script);
  }
  void Lift() { Script("up\nframes 1"); }
  // Circles on the left half, lifting and pressing again, until the pencil is used up; the finger
  // stays down.
  void ShaveUntilUsedUp() {
    for (int lap = 0; lap < 12 && Controller().Number() == 0; ++lap) {
      Press(190);
      Circle(190, 150);
      if (Controller().Number() == 0) Lift();
    }
  }

  vec2 pressedCentre{0};
};

TEST_F(PencilScenario, ShavingToATenthCountsOneDropsTheStubAndBringsAFreshPencilBack) {
  float lowest = HolderY();
  ShaveUntilUsedUp();  // round the left half, from the bottom to the top, again and again
  ASSERT_EQ(Controller().Number(), 1);
  EXPECT_FALSE(Controller().IsShatter());
  EXPECT_EQ(Fields(Dump(), "PencilCounter/CounterGroup/Counter/numberText", "Text")["text"], "1");
  EXPECT_EQ(CountSounds(Dump(), "pencil_done"), 1u);
  for (int frame = 0; frame < 40; ++frame) {
    Script("frames 1");
    lowest = std::min(lowest, HolderY());
  }
  EXPECT_FLOAT_EQ(lowest, -35) << "the stub dropped out of view";
  Script("wait 0.5");
  EXPECT_EQ(HolderY(), -3.6437f);
  EXPECT_EQ(Scale(), 1);
  EXPECT_TRUE(Controller().IsShatter());
  Lift();
}

TEST_F(PencilScenario, TheRightHalfOnlyTurnsAndTheLeftHalfTurnsTheSameWayAndShaves) {
  Press(10);
  Circle(10, 150);
  const float turned = Turner(Dump())["wheelAngle"].get<float>();
  EXPECT_NEAR(turned, 150, 8) << "clockwise on the right adds what the angle grew";
  EXPECT_EQ(Scale(), 1);
  Lift();
  Press(190);
  Circle(190, 150);
  EXPECT_NEAR(Turner(Dump())["wheelAngle"].get<float>(), turned + 150, 16) << "clockwise on the left adds too";
  EXPECT_LT(Scale(), 1);
  EXPECT_NEAR(Controller().pencilTr->transform().Parent()->LocalEulerAngles().y,
              Math::Repeat360(-Turner(Dump())["wheelAngle"].get<float>()), 1e-2f);
}

TEST_F(PencilScenario, NearThePencilNothingTurnsOrShavesButTheAngleFollows) {
  Press(200, 12);
  Circle(200, 120, 6, 12);
  const ordered_json dump = Dump();
  EXPECT_EQ(Turner(dump)["wheelAngle"], 0);
  EXPECT_EQ(Scale(), 1);
  EXPECT_NEAR(Turner(dump)["wheelPrevAngle"].get<float>(), 40, 8) << "at 320 degrees round, 40 from the top";
}

TEST_F(PencilScenario, APressOnThePencilsCentreGivesAngleZero) {
  Press(0, 0);
  EXPECT_EQ(Controller().PointerAngle(Centre()), 0);
  EXPECT_TRUE(std::isfinite(Turner(Dump())["wheelPrevAngle"].get<float>()));
}

// A frame far longer than a pencil's life (the hitch cap lifted, as a device may set it): the
// scale stops at nothing, never below.
TEST_F(PencilScenario, ALongFrameNeverTakesTheScaleBelowZero) {
  Press(190);
  engine().time.maximumDeltaTime = 2;
  Script("timescale 90\nmove " + Around(230) + "\nframes 1");
  EXPECT_GE(Scale(), 0.0f);
  EXPECT_EQ(Controller().Number(), 1);
  Script("timescale 1\nup\nwait 1.2");
  EXPECT_EQ(Scale(), 1);
  EXPECT_EQ(HolderY(), -3.6437f);
}

// Circling on through the replacement keeps the angle with the finger: the first step after it
// turns the pencil by that step only, not by all the way the finger went meanwhile.
TEST_F(PencilScenario, TheAngleFollowsTheFingerThroughTheReplacement) {
  ShaveUntilUsedUp();  // used up on the way round; the finger is still down, at 340 degrees
  ASSERT_FALSE(Controller().IsShatter());
  const float during = Turner(Dump())["wheelAngle"].get<float>();
  Circle(340, 100, 5);  // on round the top to 80 degrees while the fresh pencil comes
  Script("wait 1");
  ASSERT_TRUE(Controller().IsShatter());
  EXPECT_EQ(Turner(Dump())["wheelAngle"].get<float>(), during) << "the replacement turns nothing";
  EXPECT_NEAR(Turner(Dump())["wheelPrevAngle"].get<float>(), 80, 1);
  Circle(80, 6);
  EXPECT_NEAR(Turner(Dump())["wheelAngle"].get<float>(), during + 6, 1);
}

TEST_F(PencilScenario, ShavingsCurlOutWhileTheBladeBitesAndStayAFewAtATime) {
  Press(190);
  Circle(190, 60);
  EXPECT_GT(Controller().curls->Out(), 0);
  Circle(250, 90);
  EXPECT_LE(Controller().curls->Out(), Controller().curls->poolSize);
  EXPECT_GT(CountSounds(Dump(), "pencil_shave"), 0u);
  Script("up\nwait 2");
  EXPECT_EQ(Controller().curls->Out(), 0);
  EXPECT_FALSE(Controller().shavingLoop->IsPlaying()) << "the rasp stops with the blade";
}

TEST_F(PencilScenario, WithSoundOffNothingSoundsAndThePencilStillSharpens) {
  Script("click btn_Sound\nframes 1");
  ASSERT_FALSE(GameSettingMgr::Instance()->IsSoundOn());
  ShaveUntilUsedUp();
  Script("up\nwait 1.2");
  const ordered_json dump = Dump();
  EXPECT_EQ(Controller().Number(), 1);
  for (const auto& sound : dump["sounds"]) EXPECT_TRUE(sound["muted"].get<bool>()) << sound["clip"];
  EXPECT_EQ(CountSounds(dump, "pencil_done"), 0u);
}

TEST_F(PencilScenario, ThePencilAndItsSharpenerStayClearOfTheOverlayAndTheBanner) {
  for (const ivec2 size : {ivec2(720, 1280), ivec2(720, 960)}) {
    SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
    Screen::SetResolution(size.x, size.y, true);
    Script("frames 1");
    const Rect open = test::OpenArea({"AdBanner"});
    for (MeshRenderer* renderer : FindObjectsOfType<MeshRenderer>())
      for (const char* part : {"Block", "Eraser", "Paint"})
        if (renderer->gameObject().name == part) {
          EXPECT_TRUE(test::Inside(test::OnScreen(*Camera::Main(), *renderer), open)) << part;
        }
  }
}

}  // namespace
}  // namespace vindra
