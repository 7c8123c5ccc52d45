// Routines as the throwing and spawning toys hold them: one stopped by its handle while others
// run on, one wait object shared by many routines, and endless routines that end with their owner.
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "support/EngineFixture.h"

namespace vindra {
namespace {

class Waiter : public Component {
 public:
  const WaitForSeconds wait{1};  // every routine waits on this one
  std::vector<int> done;
  int ticks = 0;

  Routine AfterTheWait(int tag) {
    co_await wait;
    done.push_back(tag);
  }
  Routine Forever() {
    while (true) {
      ++ticks;
      co_await WaitForSeconds{0.5f};
    }
  }
};

using RoutineHandleTest = test::EngineFixture;

TEST_F(RoutineHandleTest, AStoppedRoutineEndsAloneAndASharedWaitTimesEachFromItsOwnStart) {
  auto* waiter = GameObject::Create("w")->AddComponent<Waiter>();
  const RoutineId first = waiter->StartCoroutine(waiter->AfterTheWait(1));
  Frames(30);
  const RoutineId second = waiter->StartCoroutine(waiter->AfterTheWait(2));
  const RoutineId third = waiter->StartCoroutine(waiter->AfterTheWait(3));
  waiter->StopCoroutine(third);
  EXPECT_FALSE(engine->routines.IsRunning(third));
  Frames(31);
  EXPECT_EQ(waiter->done, std::vector<int>{1}) << "the first a second after its start, the second not yet";
  EXPECT_FALSE(engine->routines.IsRunning(first));
  EXPECT_TRUE(engine->routines.IsRunning(second));
  Frames(30);
  EXPECT_EQ(waiter->done, (std::vector<int>{1, 2}));
  waiter->StopCoroutine(first);  // one that has ended: nothing happens
  EXPECT_EQ(waiter->wait.seconds, 1) << "awaiting the shared wait uses it up for nobody";
}

TEST_F(RoutineHandleTest, AnEndlessRoutineRunsUntilItsOwnerIsDestroyed) {
  GameObject* owner = GameObject::Create("spawner");
  auto* waiter = owner->AddComponent<Waiter>();
  waiter->StartCoroutine(waiter->Forever());
  Frames(125);
  EXPECT_EQ(waiter->ticks, 5) << "at once, then every half second";
  Destroy(owner);
  Frames(1);
  EXPECT_EQ(engine->routines.Count(), 0u);
}

}  // namespace
}  // namespace vindra
