// A routine that goes round a cycle for ever, as a breathing guide's does: one routine however
// many cycles pass, each phase starting on its exact frame.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Objects.h"
#include "support/EngineFixture.h"

namespace vindra {
namespace {

class Cycler : public Component {
 public:
  std::vector<int64_t> phaseFrames;

  Routine Cycle() {
    while (true) {
      phaseFrames.push_back(Time::FrameCount());
      co_await WaitForSeconds{3.5f};
      phaseFrames.push_back(Time::FrameCount());
      co_await WaitForSeconds{6.5f};
    }
  }
};

using RoutineLoopTest = test::EngineFixture;

TEST_F(RoutineLoopTest, AnEndlessCycleKeepsOneRoutineAndItsPhasesOnExactFrames) {
  auto* cycler = GameObject::Create("cycler")->AddComponent<Cycler>();
  const size_t before = engine->routines.Count();
  cycler->StartCoroutine(cycler->Cycle());
  const int64_t start = Time::FrameCount();
  Frames(60 * 60 * 60);  // an hour of 10 s cycles
  EXPECT_EQ(engine->routines.Count(), before + 1);
  ASSERT_EQ(cycler->phaseFrames.size(), 721u);
  for (size_t i = 0; i < cycler->phaseFrames.size(); ++i)
    ASSERT_EQ(cycler->phaseFrames[i] - start, int64_t(i / 2) * 600 + (i % 2 ? 210 : 0)) << "phase " << i;
}

}  // namespace
}  // namespace vindra
