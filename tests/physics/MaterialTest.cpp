// Surface materials (friction and bounciness, combined by the geometric mean), drag and sleep speeds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "PhysicsFixture.h"
#include "engine/physics/PrimitiveColliders.h"

namespace vindra::test {
namespace {

constexpr float kG = 9.81f;

struct FrictionCase {
  const char* name;
  float box, ground;
  float distance;  // expected slide from 4 m/s within 2 s, metres
};

class FrictionTest : public PhysicsFixture, public testing::WithParamInterface<FrictionCase> {};

// Coulomb friction μ stops a slide from v after v² / (2 μ g); μ is the mean of the two surfaces.
INSTANTIATE_TEST_SUITE_P(
    Surfaces, FrictionTest,
    testing::Values(FrictionCase{"Ice", 0, 0, 8.0f}, FrictionCase{"IceOnRough", 0, 1, 8.0f},
                    FrictionCase{"Low", 0.25f, 0.25f, 16 / (2 * 0.25f * kG)},
                    FrictionCase{"Mixed", 0.25f, 1, 16 / (2 * 0.5f * kG)},
                    FrictionCase{"High", 0.8f, 0.8f, 16 / (2 * 0.8f * kG)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(FrictionTest, SlidingBoxStopsAfterTheCoulombDistance) {
  const FrictionCase& c = GetParam();
  GameObject* ground = Ground();
  ground->GetComponent<Collider>()->SetMaterial({c.ground, 0});
  // Flat, so that even high friction cannot tip it over.
  GameObject* box = Box("Box", {0, 0.2f, 0}, {1, 0.4f, 1});
  box->GetComponent<Collider>()->SetMaterial({c.box, 0});
  Frames(10);
  const float start = box->transform().Position().x;
  Body(box).SetVelocity({4, 0, 0});
  Frames(120);
  const float slid = box->transform().Position().x - start;
  EXPECT_NEAR(slid, c.distance, 0.08f * c.distance);
  EXPECT_NEAR(Body(box).Velocity().x, c.box * c.ground == 0 ? 4.0f : 0.0f, 0.05f);
}

struct BounceCase {
  const char* name;
  float ball, floor;
  float peak;  // height of the ball's bottom after the first bounce, from a drop of 2.5 m
};

class BounceTest : public PhysicsFixture, public testing::WithParamInterface<BounceCase> {};

// A bounce keeps e of the speed and so e² of the height.
INSTANTIATE_TEST_SUITE_P(Surfaces, BounceTest,
                         testing::Values(BounceCase{"Dead", 0, 0, 0}, BounceCase{"BouncyOnDead", 1, 0, 0},
                                         BounceCase{"Half", 0.5f, 0.5f, 0.25f * 2.5f},
                                         BounceCase{"Elastic", 1, 1, 2.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(BounceTest, DroppedBallReboundsToTheRestitutionHeight) {
  const BounceCase& c = GetParam();
  GameObject* ground = Ground();
  ground->GetComponent<Collider>()->SetMaterial({0.6f, c.floor});
  GameObject* ball = GameObject::Create("Ball");
  ball->transform().SetPosition({0, 3, 0});
  ball->AddComponent<SphereCollider>()->SetMaterial({0.6f, c.ball});
  ball->AddComponent<Rigidbody>();
  bool landed = false;
  float peak = 0;
  for (int i = 0; i < 100; ++i) {
    Frames(1);
    const float bottom = ball->transform().Position().y - 0.5f;
    landed |= bottom < 0.05f;
    if (landed) peak = std::max(peak, bottom);
  }
  ASSERT_TRUE(landed);
  EXPECT_NEAR(peak, c.peak, 0.05f + 0.1f * c.peak);
}

struct DragCase {
  const char* name;
  float drag, angularDrag;
};

class DragTest : public PhysicsFixture, public testing::WithParamInterface<DragCase> {};

INSTANTIATE_TEST_SUITE_P(Drags, DragTest,
                         testing::Values(DragCase{"None", 0, 0}, DragCase{"Linear", 1, 0}, DragCase{"Angular", 0, 2},
                                         DragCase{"Both", 3, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

// In free flight drag alone changes the speed: by 1 / (1 + drag · dt) each 1/60 s step.
TEST_P(DragTest, FreeBodySlowsByItsDragEachStep) {
  const DragCase& c = GetParam();
  GameObject* ball = GameObject::Create("Ball");
  ball->AddComponent<SphereCollider>();
  auto* rb = ball->AddComponent<Rigidbody>();
  rb->SetUseGravity(false);
  rb->SetDrag(c.drag);
  rb->SetAngularDrag(c.angularDrag);
  rb->SetVelocity({5, 0, 0});
  rb->SetAngularVelocity({0, 3, 0});
  Frames(60);
  auto after = [](float v0, float drag) { return v0 * std::pow(1 + drag / 60, -60.0f); };
  EXPECT_NEAR(rb->Velocity().x, after(5, c.drag), 0.001f * 5);
  EXPECT_NEAR(rb->AngularVelocity().y, after(3, c.angularDrag), 0.001f * 3);
}

class SleepTest : public PhysicsFixture {};

TEST_F(SleepTest, ABodySleepsBelowItsOwnSleepSpeedsButNotBelowTheWorldsAlone) {
  GameObject* slow = Box("Slow", {0, 5, 0});
  GameObject* eager = Box("Eager", {5, 5, 0});
  for (GameObject* box : {slow, eager}) {
    Body(box).SetUseGravity(false);
    Body(box).SetAngularDrag(0);
  }
  Body(eager).SetSleepVelocities(0.5f, 0.5f);
  Frames(1);
  for (GameObject* box : {slow, eager}) Body(box).SetAngularVelocity({0, 0.4f, 0});
  Frames(180);
  EXPECT_FALSE(Body(slow).IsSleeping()) << "0.4 rad/s is above the world's 0.2";
  EXPECT_TRUE(Body(eager).IsSleeping());
}

}  // namespace
}  // namespace vindra::test
