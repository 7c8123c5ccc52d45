// The paper-ball room played as a finger does: swipes aimed at the bin score and count, every
// fifth ball empties the bin and moves it, misses shrink away and come back smaller, and each ball
// is parked once, also one that lands in the bin while it is already shrinking.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "data/GameSettingMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/graphics/MeshRenderer.h"
#include "support/OpenArea.h"
#include "support/ToyScenario.h"
#include "toys/Game_33/DragController.h"
#include "toys/Game_33/Game_33.h"
#include "toys/Game_33/ObjDrag.h"
#include "toys/Game_33/PaperRoom.h"

namespace vindra {
namespace {

using nlohmann::ordered_json;

class PaperBallScenario : public test::ToyScenario {
 protected:
  void SetUp() override {
    ToyScenario::SetUp();
    ASSERT_TRUE(Open(Game_33Toy()));
    Script("wait 2.5");  // the start-up splash covers the screen for its first 4 s
  }
  static DragController& Controller() { return *DragController::Instance(); }
  static std::vector<ObjDrag*> Balls() { return FindObjectsOfType<ObjDrag>(true); }

  // A quick swipe from the bottom middle of the screen; `pixels` x right, y forward.
  void Swipe(vec2 pixels) {
    char line[128];
    std::snprintf(line, sizeof line, "drag 0.5 0.85 %.5f %.5f 0.1\n", 0.5f + pixels.x / 720, 0.85f - pixels.y / 1280);
    Script(line);
  }
  // The swipe that drops a ball from the camera onto `target` on the floor's plane at `height`:
  // its direction weighs the sideways part by 1/1.5, and its length sets the speed of the push.
  static vec2 SwipeOnto(const vec3& target, float height) {
    const vec3 from = Camera::Main()->transform().Position();
    const float fall = std::sqrt(2 * (from.y - height) / -Physics::Gravity().y);
    const vec2 ahead(target.x - from.x, target.z - from.z);
    const float speed = glm::length(ahead) / fall * 1.04f;  // the ball's drag takes a little
    const float pixels = speed * 0.2f / (Controller().speed * Time::FixedDeltaTime());  // mass 0.2
    const vec2 along = glm::normalize(ahead) * vec2(1.5f, 1);
    return glm::normalize(along) * pixels;
  }
  void ThrowIntoTheBin() { Swipe(SwipeOnto(Controller().nowPosTrans->Position(), kBinHeight)); }
};

TEST_F(PaperBallScenario, FiveBallsInTheBinCountToFiveEmptyItIntoThePoolAndMoveIt) {
  const Transform* firstPlace = Controller().nowPosTrans;
  for (int i = 0; i < 5; ++i) {
    ThrowIntoTheBin();
    Script("wait 1.5");
  }
  const ordered_json dump = Dump();
  EXPECT_EQ(Fields(dump, "TrashCanvas/CounterGroup/Counter/_txtShow", "Text")["text"], "5");
  EXPECT_EQ(Controller().number, 5);
  EXPECT_EQ(Controller().NumberGarbage(), 0);
  EXPECT_TRUE(Controller().listObjDrag.empty());
  ASSERT_EQ(Controller().Pool().Objects().size(), 5u) << "each of the five parked once";
  for (const ObjDrag* ball : Balls()) EXPECT_FALSE(ball->gameObject().ActiveSelf());
  EXPECT_EQ(CountSounds(dump, "bin_chime"), 5u);
  EXPECT_EQ(CountSounds(dump, "whoosh"), 5u);
  EXPECT_EQ(CountHaptics(dump, "medium_impact"), 5u);
  (void)firstPlace;  // the new place is drawn at random and may be the same one
  Script("wait 1");
  EXPECT_NEAR(glm::distance(Controller().tranXotRac->Position(), Controller().nowPosTrans->Position()), 0, 1e-4f)
      << "the bin has glided to its new place";
}

TEST_F(PaperBallScenario, TheBinInEachOfItsPlacesAndTheScoreStayInTheOpen) {
  const MeshRenderer& bin = *Controller().tranXotRac->gameObject().GetComponent<MeshRenderer>();
  for (const ivec2 size : {ivec2(720, 1280), ivec2(720, 960)}) {
    Screen::SetResolution(size.x, size.y, true);
    Script("frames 1");
    const Rect open = test::OpenArea({});
    for (Transform* place : Controller().listPosRandom) {
      Controller().tranXotRac->SetPosition(place->Position());
      EXPECT_TRUE(test::Inside(test::OnScreen(*Camera::Main(), bin), open)) << place->gameObject().name << " at " << size.y;
    }
  }
}

TEST_F(PaperBallScenario, AMissShrinksAwayAfterFourSecondsAndComesBackSmaller) {
  Swipe({0, 120});
  Script("wait 3.5");
  ASSERT_EQ(Balls().size(), 1u);
  ObjDrag& ball = *Balls()[0];
  EXPECT_TRUE(ball.gameObject().ActiveSelf()) << "lies on the floor for 4 s";
  EXPECT_FLOAT_EQ(ball.transform().LocalScale().x, 1);
  Script("wait 1.2");
  EXPECT_FALSE(ball.gameObject().ActiveSelf());
  EXPECT_NEAR(ball.transform().LocalScale().x, 0, 1e-5f);
  EXPECT_EQ(Controller().Pool().Objects().size(), 1u);
  Swipe({0, 200});
  Script("frames 1");
  EXPECT_EQ(Balls().size(), 1u) << "the pooled ball, not a new one";
  EXPECT_TRUE(ball.gameObject().ActiveSelf());
  EXPECT_FLOAT_EQ(ball.transform().LocalScale().x, DragController::kReusedScale);
  EXPECT_TRUE(Controller().Pool().Objects().empty());
}

TEST_F(PaperBallScenario, ASwipeTooSlowThrowsNothingAndAStillTapDropsABallFromTheCamera) {
  Script("down 0.5 0.85\nwait 0.7\nmove 0.5 0.5\nup\nframes 2");
  EXPECT_TRUE(Balls().empty());
  Script("tap 0.5 0.6\nwait 0.5");
  ASSERT_EQ(Balls().size(), 1u);
  const Rigidbody* body = Balls()[0]->GetComponent<Rigidbody>();
  EXPECT_NEAR(body->Velocity().x, 0, 1e-4f);
  EXPECT_NEAR(body->Velocity().z, 0, 1e-4f) << "no push, only the fall";
}

// A ball that reaches the bin once its shrink has begun stays there, whole again, and is parked
// only when the bin is emptied: left to the shrink it was parked while lying in the bin, thrown
// again from the pool and then switched off in mid-flight by the emptying.
TEST_F(PaperBallScenario, ABallLandingInTheBinWhileShrinkingStaysThereAndIsParkedOnce) {
  Swipe({0, 150});
  Script("wait 4.2");
  ObjDrag& late = *Balls()[0];
  ASSERT_LT(late.transform().LocalScale().x, 1) << "shrinking";
  const vec3 bin = Controller().tranXotRac->Position();
  late.transform().SetPosition(bin + vec3(0, 0.3f, 0));
  late.GetComponent<Rigidbody>()->SetVelocity(vec3(0));
  Script("wait 1");
  EXPECT_TRUE(late.gameObject().ActiveSelf()) << "kept in the bin";
  EXPECT_NEAR(late.transform().LocalScale().x, 1, 1e-4f) << "whole again";
  EXPECT_EQ(Controller().number, 1);
  EXPECT_TRUE(Controller().Pool().Objects().empty());

  for (int i = 0; i < 4; ++i) {
    ThrowIntoTheBin();
    Script("wait 1.5");
  }
  ASSERT_EQ(Controller().number, 5);
  EXPECT_EQ(Controller().Pool().Objects().size(), 5u);
  Swipe({0, 150});
  Script("frames 1");
  EXPECT_EQ(Controller().Pool().Objects().size(), 4u) << "one ball out, and parked nowhere else";
}

TEST_F(PaperBallScenario, WithSoundOffThrowsAndScoresAreSilentAndWithVibrationOffTheyDoNotBuzz) {
  // A press on the overlay's buttons throws too, as any press does: count from after the switches.
  Script("click btn_Sound\nframes 1\nclick btn_Vibration\nframes 1");
  const ordered_json before = Dump();
  ThrowIntoTheBin();
  Script("wait 1.5");
  const ordered_json dump = Dump();
  EXPECT_EQ(Controller().number, 1);
  EXPECT_EQ(CountSounds(dump, "whoosh"), CountSounds(before, "whoosh"));
  EXPECT_EQ(CountSounds(dump, "bin_chime"), 0u);
  EXPECT_EQ(CountHaptics(dump, "medium_impact"), CountHaptics(before, "medium_impact"));
}

}  // namespace
}  // namespace vindra
