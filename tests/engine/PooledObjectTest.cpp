// What pooled objects and timed toys rely on: OnEnable on every activation (Start once), a
// routine started there that parks its own object, routines stopped by their handle or with their
// scene, chained and nested moves, and a message with an argument that nobody need answer.
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/tween/Tweens.h"
#include "support/EngineFixture.h"

namespace vindra {
namespace {

// A pooled thing: each activation starts a life that parks the object after `life` seconds.
class Pooled : public Component {
 public:
  float life = 0.5f;
  int enables = 0, starts = 0, parked = 0;
  RoutineId lifeRoutine = 0;

  void OnEnable() override {
    ++enables;
    // Each activation overwrites this handle, so it names the latest life. With the default `life`
    // the wait lasts 30 frames at 60 frames a second.
    lifeRoutine = StartCoroutine(Live());
  }
  void Start() override { ++starts; }
  Routine Live() {
    co_await WaitForSeconds{life};
    // Counted before parking: deactivating the object stops its routines, this one included, so
    // nothing that matters may follow SetActive(false).
    ++parked;
    gameObject().SetActive(false);
  }
};

class PooledObjectTest : public test::EngineFixture {};

TEST_F(PooledObjectTest, EveryActivationRunsOnEnableAndStartsAFreshLifeWhileStartRunsOnce) {
  auto* pooled = GameObject::Create("bulb")->AddComponent<Pooled>();
  Frames(31);
  EXPECT_FALSE(pooled->gameObject().ActiveSelf()) << "its life parked it";
  EXPECT_EQ(engine->routines.Count(), 0u);
  for (int reuse = 1; reuse <= 3; ++reuse) {
    pooled->gameObject().SetActive(true);
    Frames(31);
    // One more than the loop count, because the life begun by AddComponent has already parked the
    // object once.
    EXPECT_EQ(pooled->parked, reuse + 1);
  }
  EXPECT_EQ(pooled->enables, 4);
  EXPECT_EQ(pooled->starts, 1);
}

TEST_F(PooledObjectTest, StoppingALifeByItsHandleKeepsTheObjectOutAndLeavesOtherRoutines) {
  auto* pooled = GameObject::Create("bulb")->AddComponent<Pooled>();
  // A second life beside the one OnEnable began inside AddComponent. Both wait the same half
  // second, so IsRunning is what tells which of them was stopped.
  const RoutineId other = pooled->StartCoroutine(pooled->Live());
  pooled->StopCoroutine(pooled->lifeRoutine);
  EXPECT_FALSE(engine->routines.IsRunning(pooled->lifeRoutine));
  EXPECT_TRUE(engine->routines.IsRunning(other));
  Frames(31);
  EXPECT_EQ(pooled->parked, 1) << "only the other routine ran to its end";
}

TEST_F(PooledObjectTest, RoutinesStopWhenTheirSceneIsReplaced) {
  engine->scenes.SetBuildList({{"toy", [](Scene&) { GameObject::Create("bulb")->AddComponent<Pooled>()->life = 5; }},
                               {"home", [](Scene&) {}}});
  engine->scenes.LoadScene(0);
  Frames(1);
  EXPECT_EQ(engine->routines.Count(), 1u);
  engine->scenes.LoadSceneAsync("home");
  Frames(2);
  // Three frames have passed in all, far fewer than any life lasts here, so the count falls
  // because the scene was replaced and not because the wait ran out.
  EXPECT_EQ(engine->routines.Count(), 0u);
}

TEST_F(PooledObjectTest, AMoveFinishedStartsTheNextAndMovesNestInTheirCompletions) {
  GameObject* knife = GameObject::Create("knife");
  GameObject* camera = GameObject::Create("camera");
  bool done = false;
  // Each lambda holds references to this test's locals, so all three moves have to finish before
  // the body returns.
  Tweens::DOMove(knife->transform(), {0, -3, 0}, 0.1f).OnComplete([&] {
    Tweens::DOMove(knife->transform(), {0, 0, 0.4f}, 0.1f).OnComplete([&] {
      Tweens::DOMove(camera->transform(), {1, 1, 1}, 0.1f).OnComplete([&] { done = true; });
    });
  });
  Frames(6);
  EXPECT_EQ(knife->transform().Position(), vec3(0, -3, 0));
  // A move of 0.1 s takes 6 frames; the seventh leaves room for one that was started inside a
  // completion.
  Frames(7);
  EXPECT_EQ(knife->transform().Position(), vec3(0, 0, 0.4f)) << "the second move starts from where the first ended";
  Frames(7);
  EXPECT_EQ(camera->transform().Position(), vec3(1, 1, 1));
  EXPECT_TRUE(done);
}

class PointTaker : public Component {
 public:
  vec3 point{0};
  void Take(const vec3& p) { point = p; }
  const MessageTable* Messages() const override {
    // Built on the first call and shared by every PointTaker: it binds a name to a member
    // function, not to an instance, and the returned pointer stays valid.
    static const MessageTable table = MessageTable().On("Shatter", &PointTaker::Take);
    return &table;
  }
};

TEST_F(PooledObjectTest, AMessageWithAPointReachesThoseWhoAnswerAndNeedsNoReceiver) {
  GameObject* lone = GameObject::Create("lone");
  lone->SendMessage("Shatter", vec3(1, 2, 3));
  auto* taker = GameObject::Create("plate")->AddComponent<PointTaker>();
  taker->gameObject().SendMessage("Shatter", vec3(4, 5, 6));
  EXPECT_EQ(taker->point, vec3(4, 5, 6));
  EXPECT_FALSE(GlobalLog().Contains("Shatter")) << "no line for an object without a receiver";
}

}  // namespace
}  // namespace vindra
