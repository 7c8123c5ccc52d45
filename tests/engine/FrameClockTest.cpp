// The frame clock under long frames and large time scales: scaled time is clamped after scaling,
// and no frame runs more fixed steps than the cap, however far behind it is.
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "support/EngineFixture.h"

namespace vindra {
namespace {

class StepCounter : public Component {
 public:
  int steps = 0;
  void FixedUpdate() override { ++steps; }
};

struct ClockCase {
  float frameSeconds;
  float timeScale;
  float fixedStep;
  float scaledDelta;
  int fixedSteps;
};

class FrameClockTest : public test::EngineFixture, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(FrameClockTest, ClampsScaledTimeAndCapsFixedSteps) {
  const ClockCase& c = GetParam();
  auto* counter = GameObject::Create("Clock")->AddComponent<StepCounter>();
  Frames(1);  // Start runs
  counter->steps = 0;
  engine->time.timeScale = c.timeScale;
  Time::SetFixedDeltaTime(c.fixedStep);
  engine->Step(c.frameSeconds);
  EXPECT_FLOAT_EQ(engine->time.deltaTime, c.scaledDelta);
  EXPECT_EQ(counter->steps, c.fixedSteps);
  // Time left over by the cap passes without steps: the pose blend stays within one step.
  EXPECT_GE(engine->time.time - engine->time.fixedTime, -1e-6);
  EXPECT_LT(engine->time.time - engine->time.fixedTime, c.fixedStep);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FrameClockTest,
    ::testing::Values(ClockCase{1.0f / 60, 1, 1.0f / 60, 1.0f / 60, 1},   // a plain frame
                      ClockCase{1.0f / 60, 2, 1.0f / 60, 2.0f / 60, 2},   // double speed
                      ClockCase{1.0f / 60, 1e5f, 1.0f / 60, 1.0f / 3, 8},  // huge scale: clamped, capped
                      ClockCase{1.0f / 60, 1e30f, 1.0f / 60, 1.0f / 3, 8},
                      ClockCase{5.0f, 0.05f, 1.0f / 60, 0.25f, 8},  // a hitch at slow motion: scale first
                      ClockCase{1.0f / 60, 1, 1e-4f, 1.0f / 60, 8}));  // a tiny step

}  // namespace
}  // namespace vindra
