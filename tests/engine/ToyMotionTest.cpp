// Moves the swimming, throwing and squeezing toys rely on: steps along an object's own axes,
// headings read back in [0, 360), scale tweens in the parent's frame, world moves that land on
// their exact end under a moved parent, and tweens ended early.
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/tween/Tweens.h"
#include "support/EngineFixture.h"

namespace vindra {
namespace {

using ToyMotionTest = test::EngineFixture;

void ExpectNear(const vec3& a, const vec3& b, float tolerance = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(ToyMotionTest, AStepAlongTheLocalLeftFollowsTheHeadingAndHeadingsReadBackInOneTurn) {
  Transform& fish = GameObject::Create("fish")->transform();
  fish.Translate({-0.5f, 0, 0}, Space::Self);
  ExpectNear(fish.Position(), {-0.5f, 0, 0});
  fish.SetEulerAngles({0, 180, 0});
  fish.Translate({-0.5f, 0, 0}, Space::Self);
  ExpectNear(fish.Position(), {0, 0, 0});  // turned round, its left is world +x
  struct Heading {
    float set, read;
  };
  for (const Heading h : {Heading{-90, 270}, {175, 175}, {-185, 175}, {360, 0}, {725, 5}}) {
    fish.SetEulerAngles({0, h.set, 0});
    const float y = fish.EulerAngles().y;
    EXPECT_GE(y, 0) << h.set;
    EXPECT_LT(y, 360) << h.set;
    EXPECT_NEAR(std::fmod(y + 0.5f, 360.0f) - 0.5f, h.read, 1e-3f) << h.set;
  }
}

TEST_F(ToyMotionTest, ScaleTweensWorkInTheParentsFrameAndWorldMovesLandOnTheirEndUnderAMovedParent) {
  Transform& ball = GameObject::Create("ball")->transform();
  ball.SetLocalScale(vec3(2));
  Transform& bump = GameObject::Create("bump", &ball)->transform();
  bump.SetLocalScale(vec3(0.35f));
  Tweens::DOScale(bump, vec3(0.01f), 0.05f);
  Transform& returning = GameObject::Create("returning", &ball)->transform();
  ball.SetPosition({1, 2, 3});
  ball.SetEulerAngles({0, 90, 0});
  const vec3 end{0.37f, -1.25f, 0.05f};
  Tweens::DOMove(returning, end, 0.25f);
  Frames(4);
  const vec3 halfway = returning.Position();
  ball.SetPosition({-4, 0, 1});  // the parent moves while the tween runs
  Frames(20);
  ExpectNear(bump.LocalScale(), vec3(0.01f), 1e-6f);
  ExpectNear(bump.LossyScale(), vec3(0.02f), 1e-6f);
  EXPECT_NE(halfway, end);
  ExpectNear(returning.Position(), end);  // its exact end, not rounded to whole units
}

TEST_F(ToyMotionTest, AKilledTweenStopsWhereItIsWithoutCompletingAndOneCompletedEarlyJumpsToItsEnd) {
  Transform& a = GameObject::Create("a")->transform();
  Transform& b = GameObject::Create("b")->transform();
  int completions = 0;
  TweenHandle stopped = Tweens::DOScale(a, vec3(0), 0.5f).OnComplete([&] { ++completions; });
  TweenHandle finished = Tweens::Float(0, 1, 0.5f, [&b](float t) { b.SetLocalScale(vec3(1 - t)); })
                             .OnComplete([&] { completions += 10; });
  Frames(6);
  const vec3 partway = a.LocalScale();
  stopped.Kill();
  finished.Kill(true);
  Frames(40);
  ExpectNear(a.LocalScale(), partway, 0);
  EXPECT_LT(partway.x, 1);
  EXPECT_GT(partway.x, 0);
  ExpectNear(b.LocalScale(), vec3(0), 1e-6f);
  EXPECT_EQ(completions, 10);
  EXPECT_FALSE(stopped.IsActive());
  EXPECT_EQ(Tweens::Kill(&a), 0) << "nothing left to kill";
}

}  // namespace
}  // namespace vindra
