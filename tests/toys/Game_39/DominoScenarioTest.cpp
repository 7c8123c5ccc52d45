// The domino run played as a finger does: taps throw balls along their rays, the run falls in a
// chain and stands up again at rest once every domino is struck, impacts click and buzz under
// the settings, and balls fly back through the run without touching it into the pool.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/graphics/MeshRenderer.h"
#include "support/OpenArea.h"
#include "support/ToyScenario.h"
#include "toys/Game_39/Domino.h"
#include "toys/Game_39/DominoController.h"
#include "toys/Game_39/Game_39.h"

namespace vindra {
namespace {

using nlohmann::ordered_json;

// Plays the domino toy with scripted touches, then checks live objects and the dump of sounds and
// haptics. The fixture opens the toy and lets it run for a while, so a test starts on a moving
// scene. Its helpers read that scene directly: the controller through its instance, balls by
// object name, dominoes from the controller's list. A script call advances the frames, so state
// read before it is stale afterwards unless it is meant as a baseline. Sound and haptic counts add
// up over a whole test.
class DominoScenario : public test::ToyScenario {
 protected:
  void SetUp() override {
    ToyScenario::SetUp();
    ASSERT_TRUE(Open(Game_39Toy()));
    Script("wait 2.5");  // the start-up splash covers the screen for its first 4 s
  }
  static DominoController& Controller() { return *DominoController::Instance(); }
  // Waiting balls count too: the last test still expects three here while one of them is inactive
  // in the pool. A ball is recognised by its object name, so renaming it would empty this list.
  static std::vector<GameObject*> Balls() {
    std::vector<GameObject*> balls;
    for (Rigidbody* body : FindObjectsOfType<Rigidbody>(true))
      if (body->gameObject().name == "Ball") balls.push_back(&body->gameObject());
    return balls;
  }
  static bool AllStandingStill() {
    // Stops at the first domino that fails and names it with its offset and speed. The falling
    // flag counts as much as the pose: a domino back in place with the flag still set fails. The
    // small limits, 2e-3 in position and 0.02 in speed, leave room for the solver's settling.
    for (const Domino* domino : Controller()._dominoList) {
      const Rigidbody& body = *domino->GetComponent<Rigidbody>();
      if (domino->isFalling || glm::distance(domino->transform().Position(), domino->posStart) > 2e-3f ||
          glm::length(body.Velocity()) > 0.02f || glm::length(body.AngularVelocity()) > 0.05f) {
        ADD_FAILURE() << domino->gameObject().name << " at " << glm::distance(domino->transform().Position(), domino->posStart)
                      << " moving " << glm::length(body.Velocity());
        return false;
      }
    }
    return true;
  }
  static size_t Clacks(const ordered_json& dump) { return CountSounds(dump, "domino_clack"); }
};

TEST_F(DominoScenario, EveryDominoAndTheCupStayInTheOpen) {
  for (const ivec2 size : {ivec2(720, 1280), ivec2(720, 960)}) {
    Screen::SetResolution(size.x, size.y, true);
    // A frame passes so that the scene can follow the new resolution before anything is projected.
    Script("frames 1");
    const Rect open = test::OpenArea({});
    for (const MeshRenderer* renderer : FindObjectsOfType<MeshRenderer>())
      if (renderer->GetComponent<Domino>() || renderer->gameObject().name == "BallCup") {
        EXPECT_TRUE(test::Inside(test::OnScreen(*Camera::Main(), *renderer), open)) << renderer->gameObject().name << " at " << size.y;
      }
  }
}

TEST_F(DominoScenario, ATapThrowsABallAlongItsRayAtTheThrowsSpeed) {
  Script("tap 0.3 0.55\nframes 2");
  ASSERT_EQ(Balls().size(), 1u);
  // Script points count down from the top, screen points up from the bottom: 0.55 down is 0.45 up,
  // so the tap lies at pixel (216, 576).
  const Ray ray = Camera::Main()->ScreenPointToRay({0.3f * 720, 0.45f * 1280, 0});
  const vec3 velocity = Balls()[0]->GetComponent<Rigidbody>()->Velocity();
  // A dot product of 0.995 allows about 5.7 degrees between flight and ray.
  EXPECT_GT(glm::dot(glm::normalize(velocity), ray.direction), 0.995f);
  EXPECT_NEAR(glm::length(velocity), Controller().speed * Time::FixedDeltaTime() / 0.1f, 0.5f);
}

// Every domino struck: the last one's first contact stands the whole run up again, still.
TEST_F(DominoScenario, StrikingTheFirstFellsTheRunAndOnceAllAreStruckTheyStandAtRestWhereTheyBegan) {
  Script("tapobj Domino_0");
  int reset = -1;
  bool struck = false;
  for (int frame = 0; frame < 600 && reset < 0; ++frame) {
    Script("frames 1");
    // The count is also 20 before the first hit, so a reset is recognised only after it has once
    // been seen lower.
    struck |= Controller().NumberDomino < 20;
    if (struck && Controller().NumberDomino == 20) reset = frame;
  }
  ASSERT_GE(reset, 0) << "the chain ran through";
  EXPECT_LT(reset, 360) << "within six seconds";
  EXPECT_TRUE(AllStandingStill()) << "put back without the speed they fell at";
  for (GameObject* ball : Balls()) ball->SetActive(false);  // the one thrown may lie in a domino's place
  Script("wait 1");
  EXPECT_TRUE(AllStandingStill()) << "and they stay standing";
  EXPECT_GE(Clacks(Dump()), 10u) << "the firmer impacts of the chain";
}

TEST_F(DominoScenario, ImpactsClickAndBuzzOnlyAboveTheThresholdAndUnderTheSettings) {
  Domino& domino = *Controller()._dominoList[5];
  Collision collision;
  collision.impulse = vec3(0, Domino::kClickImpulse, 0);
  domino.OnCollisionEnter(collision);
  EXPECT_EQ(Clacks(Dump()), 0u) << "exactly 0.1 is soft";
  collision.impulse = vec3(0, 0.1001f, 0);
  domino.OnCollisionEnter(collision);
  EXPECT_EQ(Clacks(Dump()), 1u);
  EXPECT_FALSE(domino.isFalling) << "no object tagged \"Item\"";
  Script("click btn_Sound\nframes 1");
  // The baseline is taken after the click on the sound button, so whatever that click did cannot
  // be mistaken for the impact's buzz.
  const size_t buzzes = CountHaptics(Dump(), "medium_impact");
  domino.OnCollisionEnter(collision);
  EXPECT_EQ(Clacks(Dump()), 1u);
  EXPECT_EQ(CountHaptics(Dump(), "medium_impact"), buzzes + 1);
}

// A ball going back is neither solid nor pushed: it passes through the domino on its way, which
// stays standing. Taken again, it starts from rest.
TEST_F(DominoScenario, AReturningBallPassesThroughTheRunAndIsThrownAgainFromRest) {
  Script("tap 0.9 0.3\nwait 3.9");
  ASSERT_EQ(Balls().size(), 1u);
  GameObject& ball = *Balls()[0];
  const Domino& inTheWay = *Controller()._dominoList[3];
  // Doubling the start position puts the ball on the line from the world origin through the
  // domino, twice as far out, so a path towards the origin crosses it.
  ball.transform().SetPosition(inTheWay.posStart * 2.0f + vec3(0, 0.1f, 0));
  Script("frames 12");
  EXPECT_TRUE(ball.GetComponent<Rigidbody>()->IsKinematic());
  Script("wait 0.3");
  EXPECT_FALSE(ball.ActiveSelf());
  ASSERT_EQ(Controller().PoolBullet().Objects().size(), 1u);
  EXPECT_FALSE(inTheWay.isFalling);
  EXPECT_LT(glm::distance(inTheWay.transform().Position(), inTheWay.posStart), 1e-3f);

  Script("tap 0.5 0.4\nframes 2");
  ASSERT_EQ(Balls().size(), 1u) << "the pooled ball again";
  const Ray ray = Camera::Main()->ScreenPointToRay({0.5f * 720, 0.6f * 1280, 0});
  const vec3 velocity = ball.GetComponent<Rigidbody>()->Velocity();
  EXPECT_GT(glm::dot(glm::normalize(velocity), ray.direction), 0.995f);
  EXPECT_FALSE(ball.GetComponent<Rigidbody>()->IsKinematic());
}

TEST_F(DominoScenario, BallsTappedFasterThanTheyReturnAreNewAndComeBackFirstInFirstOut) {
  Script("tap 0.2 0.3\nwait 0.5\ntap 0.8 0.3\nwait 0.5\ntap 0.5 0.2\nframes 1");
  const std::vector<GameObject*> thrown = Balls();
  // Half a second between taps is too short for a ball to return, so each throw needs another one.
  // The checks below take this list to be in throwing order.
  ASSERT_EQ(thrown.size(), 3u);
  Script("wait 4.3");
  const std::vector<Ref<GameObject>>& pool = Controller().PoolBullet().Objects();
  ASSERT_EQ(pool.size(), 3u);
  Script("tap 0.5 0.4\nframes 1");
  EXPECT_EQ(Balls().size(), 3u);
  EXPECT_TRUE(thrown[0]->ActiveSelf()) << "the first back is the first out";
  EXPECT_FALSE(thrown[1]->ActiveSelf());
}

}  // namespace
}  // namespace vindra
