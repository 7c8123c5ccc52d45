// What throwing and dropping toys rely on: a held (kinematic) body let go and pushed once by a
// force, fast spins left alone, layers changed by number, and tagged trigger volumes it falls through.
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/core/ObjectLifecycle.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"

namespace vindra::test {
namespace {

using ThrowTest = PhysicsFixture;

struct FrameCase {
  const char* name;
  float frameSeconds;  // against the fixed step of 1/60 s
};

class ForceOnceTest : public PhysicsFixture, public testing::WithParamInterface<FrameCase> {};

INSTANTIATE_TEST_SUITE_P(Frames, ForceOnceTest,
                         testing::Values(FrameCase{"OneStepAFrame", 1.0f / 60}, FrameCase{"FramesWithoutAStep", 1.0f / 150},
                                         FrameCase{"TwoStepsAFrame", 1.0f / 30}),
                         [](const auto& info) { return std::string(info.param.name); });

// Throws are tuned on this: a force given once acts over exactly one fixed step, however the
// frames fall, so Δv = F · dt_fixed / m.
TEST_P(ForceOnceTest, AReleasedBodyPushedOnceGainsForceTimesTheFixedStepOverItsMass) {
  GameObject* held = Box("Held", {0, 5, 0}, vec3(1), Kind::Kinematic);
  Rigidbody& body = Body(held);
  body.SetMass(0.5f);
  body.SetUseGravity(false);
  Frames(3);
  body.SetKinematic(false);
  body.AddForce({30, 0, -12}, ForceMode::Force);
  for (int i = 0; i < 6; ++i) engine->Step(GetParam().frameSeconds);
  const vec3 expected = vec3(30, 0, -12) * Time::FixedDeltaTime() / 0.5f;
  EXPECT_NEAR(glm::distance(body.Velocity(), expected), 0, 1e-4f);
  engine->Run(30);
  EXPECT_NEAR(glm::distance(body.Velocity(), expected), 0, 1e-4f) << "given once, it is not given again";
}

TEST_F(ThrowTest, AForceGivenToANewBodyBeforeItJoinsTheWorldActsOnce) {
  GameObject* thrown = nullptr;
  {
    ConstructionScope configureFirst;
    thrown = Box("Thrown", {0, 5, 0});
    Body(thrown).SetUseGravity(false);
    Body(thrown).AddForce({0, 0, 60}, ForceMode::Force);
  }
  Frames(10);
  EXPECT_NEAR(Body(thrown).Velocity().z, 60 * Time::FixedDeltaTime(), 1e-4f);
}

TEST_F(ThrowTest, FastSpinsAreKeptAsGiven) {
  for (float spin : {10.0f, 40.0f}) {
    GameObject* piece = Box("Piece", {spin, 0, 0});
    Rigidbody& body = Body(piece);
    body.SetUseGravity(false);
    body.SetAngularDrag(0);
    body.SetAngularVelocity({0, spin, 0});
    Frames(30);
    EXPECT_NEAR(body.AngularVelocity().y, spin, spin * 1e-4f) << "no clamp caps " << spin << " rad/s";
  }
}

TEST_F(ThrowTest, ALayerSetByNumberTakesTheBodyOutOfTheRayMaskAtOnce) {
  GameObject* item = Box("Item", {0, 0, 3}, vec3(1), Kind::Kinematic);
  item->SetLayer(8);
  const Ray forward{{0, 0, 0}, {0, 0, 1}};
  EXPECT_TRUE(Physics::Raycast(forward, 10, LayerMask(1u << 8)));
  item->SetLayer(1);
  EXPECT_FALSE(Physics::Raycast(forward, 10, LayerMask(1u << 8)));
  EXPECT_TRUE(Physics::Raycast(forward, 10, LayerMask(1u << 1)));
}

// Remembers the tag of every trigger its object enters, stays in or leaves.
class TagRecorder : public Component {
 public:
  std::vector<std::string> events;
  void OnTriggerEnter(Collider& other) override { Add("enter ", other); }
  void OnTriggerStay(Collider& other) override { Add("stay ", other); }
  void OnTriggerExit(Collider& other) override { Add("exit ", other); }
  int Count(const std::string& event) const { return static_cast<int>(std::count(events.begin(), events.end(), event)); }

 private:
  void Add(const std::string& kind, Collider& other) {
    const std::string entry = kind + other.gameObject().tag;
    if (kind != "stay " || events.empty() || events.back() != entry) events.push_back(entry);  // a run of stays once
  }
};

TEST_F(ThrowTest, ADroppedBodyEntersStaysInAndLeavesEachTaggedVolumeInTurn) {
  GameObject* mouth = Box("Mouth", {0, 2, 0}, {3, 1, 3}, Kind::Static, true);
  mouth->tag = "Player";
  GameObject* blades = Box("Blades", {0, 0, 0}, {3, 0.6f, 3}, Kind::Static, true);
  blades->tag = "Tool";
  GameObject* dropped = Box("Dropped", {0, 4, 0}, vec3(0.4f), Kind::Kinematic);
  auto* recorder = dropped->AddComponent<TagRecorder>();
  Frames(5);
  EXPECT_TRUE(recorder->events.empty()) << "held above both volumes";
  Body(dropped).SetKinematic(false);
  Frames(90);
  const std::vector<std::string> expected = {"enter Player", "stay Player", "exit Player",
                                             "enter Tool",   "stay Tool",   "exit Tool"};
  EXPECT_EQ(recorder->events, expected);
}

}  // namespace
}  // namespace vindra::test
