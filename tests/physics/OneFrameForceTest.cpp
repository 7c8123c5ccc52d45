// A continuous force given in one frame's Update acts for exactly one fixed step, whether that
// frame runs no step, one or several: a throw gains F·dt/m every time.
#include <gtest/gtest.h>

#include <utility>

#include "engine/core/Time.h"
#include "PhysicsFixture.h"

namespace vindra {
namespace {

class Pusher : public Component {
 public:
  Rigidbody* body = nullptr;
  bool push = false;
  void Update() override {
    if (std::exchange(push, false)) body->AddForce({6, 0, 0});
  }
};

struct FrameCase {
  const char* name;
  float frameSeconds;  // of the frames after the push, at a fixed step of 1/60 s
};

class OneFrameForceTest : public test::PhysicsFixture, public testing::WithParamInterface<FrameCase> {};

INSTANTIATE_TEST_SUITE_P(Frames, OneFrameForceTest,
                         testing::Values(FrameCase{"HalfAStep", 1.0f / 120}, FrameCase{"OneStep", 1.0f / 60},
                                         FrameCase{"ThreeSteps", 3.0f / 60}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(OneFrameForceTest, GainsForceTimesTheFixedStepOverMassOnce) {
  GameObject* ball = GameObject::Create("Ball");
  ball->AddComponent<SphereCollider>();
  auto* body = ball->AddComponent<Rigidbody>();
  body->SetMass(0.2f);
  body->SetUseGravity(false);
  auto* pusher = ball->AddComponent<Pusher>();
  pusher->body = body;
  Frames(1);
  pusher->push = true;
  for (int frame = 0; frame < 6; ++frame) engine->Step(GetParam().frameSeconds);
  EXPECT_NEAR(body->Velocity().x, 6 * Time::FixedDeltaTime() / 0.2f, 1e-4f);
}

}  // namespace
}  // namespace vindra
