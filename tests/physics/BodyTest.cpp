// Rigid bodies: falling and sleeping, the kinematic switch, force modes, constraints, moves,
// interpolation, compounds, scale, and the body's section of the dump.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "PhysicsFixture.h"
#include "engine/core/Objects.h"
#include "engine/physics/PrimitiveColliders.h"

namespace vindra::test {
namespace {

using BodyTest = PhysicsFixture;

TEST_F(BodyTest, FallingBoxLandsOnTheGroundAndSleeps) {
  Ground();
  GameObject* box = Box("Box", {0, 3, 0});
  // The box has 2.5 m to fall, which takes about 0.7 s, so after one second it has reached the
  // ground but must still be awake.
  Frames(60);
  EXPECT_LT(box->transform().Position().y, 2.0f) << "it falls";
  EXPECT_FALSE(Body(box).IsSleeping());
  // Five seconds in all let it settle and fall asleep. It rests at half its 1 m edge.
  Frames(240);
  EXPECT_NEAR(box->transform().Position().y, 0.5f, 0.02f);
  EXPECT_TRUE(Body(box).IsSleeping());
  EXPECT_LT(glm::length(Body(box).Velocity()), 1e-3f);
}

TEST_F(BodyTest, KinematicSwitchStopsAndReleasesTheBody) {
  GameObject* box = Box("Box", {0, 10, 0}, vec3(1), Kind::Kinematic);
  Body(box).AddForce({0, 1000, 0}, ForceMode::Impulse);
  Frames(30);
  EXPECT_EQ(box->transform().Position().y, 10.0f) << "kinematic bodies ignore gravity and forces";

  // The body is released from rest: half a second of gravity is 0.5 · 9.81 · 0.25 = 1.23 m. An
  // impulse kept from its kinematic time would send it upwards instead.
  Body(box).SetKinematic(false);
  Frames(30);
  float fallen = 10.0f - box->transform().Position().y;
  EXPECT_NEAR(fallen, 0.5f * 9.81f * 0.25f, 0.1f);

  // By now it falls at about 4.9 m/s. The switch must clear that at once, since the velocity is
  // read before another step runs.
  Body(box).SetKinematic(true);
  EXPECT_EQ(Body(box).Velocity(), vec3(0));
  float held = box->transform().Position().y;
  Frames(30);
  EXPECT_EQ(box->transform().Position().y, held);
}

// One way of pushing and the speed it must give. Force divides by mass and by time (10 / 2 / 60 =
// 0.083 m/s), Impulse by mass alone (5 m/s), Acceleration by time alone (0.167 m/s), and
// VelocityChange by neither (10 m/s). For torques the inertia takes the place of the mass.
struct ForceCase {
  const char* name;
  ForceMode mode;
  bool torque;
  float expected;  // change of speed (m/s or rad/s) after one 1/60 s step, for 10 units on 2 kg
};

class ForceModeTest : public PhysicsFixture, public testing::WithParamInterface<ForceCase> {};

// A sphere of radius 0.5 and 2 kg has inertia 0.4 · 2 · 0.25 = 0.2 kg·m².
INSTANTIATE_TEST_SUITE_P(
    Modes, ForceModeTest,
    testing::Values(ForceCase{"Force", ForceMode::Force, false, 10.0f / 2 / 60}, ForceCase{"Acceleration", ForceMode::Acceleration, false, 10.0f / 60},
                    ForceCase{"Impulse", ForceMode::Impulse, false, 10.0f / 2}, ForceCase{"VelocityChange", ForceMode::VelocityChange, false, 10.0f},
                    ForceCase{"TorqueForce", ForceMode::Force, true, 10.0f / 0.2f / 60},
                    ForceCase{"TorqueAcceleration", ForceMode::Acceleration, true, 10.0f / 60},
                    ForceCase{"TorqueImpulse", ForceMode::Impulse, true, 10.0f / 0.2f},
                    ForceCase{"TorqueVelocityChange", ForceMode::VelocityChange, true, 10.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(ForceModeTest, ChangesSpeedByTheExpectedAmountInOneStep) {
  GameObject* ball = GameObject::Create("Ball");
  ball->AddComponent<SphereCollider>();
  auto* rb = ball->AddComponent<Rigidbody>();
  rb->SetMass(2);
  rb->SetUseGravity(false);
  // Angular drag would take a share of the turning speed within the measured step, and the
  // tolerance is only a thousandth.
  rb->SetAngularDrag(0);
  Frames(1);
  const ForceCase& c = GetParam();
  if (c.torque)
    rb->AddTorque({0, 10, 0}, c.mode);
  else
    rb->AddForce({10, 0, 0}, c.mode);
  // Exactly one step between the push and the reading, to match the 1/60 in the table.
  Frames(1);
  float speed = c.torque ? rb->AngularVelocity().y : rb->Velocity().x;
  // The tolerance scales with the expected value, so the 0.083 m/s row is checked as strictly as
  // the 50 rad/s one.
  EXPECT_NEAR(speed, c.expected, c.expected * 1e-3f);
}

TEST_F(BodyTest, ForceAtAnOffsetTurnsTheBodyAndExplosionsFallOff) {
  GameObject* a = Box("A", {0, 0, 0});
  GameObject* b = Box("B", {2, 0, 0});
  Body(a).SetUseGravity(false);
  Body(b).SetUseGravity(false);
  Frames(1);
  // The arm (0, 0.5, 0) crossed with the push (1, 0, 0) gives (0, 0, -0.5), hence the turn about
  // -z. The offset takes nothing from the straight motion, which still gains the full 1 m/s.
  Body(a).AddForceAtPosition({1, 0, 0}, {0, 0.5f, 0}, ForceMode::Impulse);
  EXPECT_LT(Body(a).AngularVelocity().z, 0) << "a push above the centre along +x turns about -z";
  EXPECT_NEAR(Body(a).Velocity().x, 1.0f, 1e-5f);

  // B is 2 m from the centre of a blast that reaches 4 m, so half of the 10 arrives and gives 5
  // m/s.
  Body(b).AddExplosionForce(10, {0, 0, 0}, 4, 0, ForceMode::Impulse);
  EXPECT_NEAR(Body(b).Velocity().x, 10 * (1 - 2.0f / 4), 1e-4f);
  // This centre is 12 m from B, three times the radius, so the 5 m/s from the first blast must
  // stay as it is.
  Body(b).AddExplosionForce(10, {-10, 0, 0}, 4, 0, ForceMode::Impulse);
  EXPECT_NEAR(Body(b).Velocity().x, 5, 1e-4f) << "outside the radius nothing happens";
}

TEST_F(BodyTest, RelativeForceAndTorqueActInTheBodysOwnAxes) {
  GameObject* box = Box("Box", {0, 0, 0});
  box->transform().SetEulerAngles({0, 90, 0});  // forward is now world +x, right is world -z
  Body(box).SetUseGravity(false);
  Frames(1);
  Body(box).AddRelativeForce({0, 0, -2}, ForceMode::VelocityChange);
  EXPECT_NEAR(Body(box).Velocity().x, -2, 1e-4f) << "backward along its own axis";
  EXPECT_NEAR(Body(box).Velocity().z, 0, 1e-4f);
  // The box's right axis is world -z, so 1 rad/s about it reads as -1 on world z.
  Body(box).AddRelativeTorque({1, 0, 0}, ForceMode::VelocityChange);
  EXPECT_NEAR(Body(box).AngularVelocity().z, -1, 1e-4f) << "about its own right axis";
  EXPECT_NEAR(Body(box).AngularVelocity().x, 0, 1e-4f);
}

TEST_F(BodyTest, ConstraintsFreezeTheChosenAxes) {
  GameObject* box = Box("Box", {0, 5, 0});
  Body(box).SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
  Frames(1);
  // The push points partly upwards and acts half a metre above the centre, so a free box would
  // both rise and spin. Only the motion along x may survive, and gravity must not move the frozen
  // y either.
  Body(box).AddForceAtPosition({3, 3, 0}, {0, 5.5f, 0}, ForceMode::Impulse);
  Frames(30);
  EXPECT_EQ(box->transform().Position().y, 5.0f);
  EXPECT_GT(box->transform().Position().x, 0.5f);
  EXPECT_EQ(Body(box).AngularVelocity(), vec3(0));
  // A quaternion and its negative are the same rotation, so an absolute dot product of 1 with the
  // identity means that the box has not turned.
  EXPECT_NEAR(glm::abs(glm::dot(box->transform().Rotation(), quat(1, 0, 0, 0))), 1.0f, 1e-6f);
}

TEST_F(BodyTest, KinematicMovePositionSweepsAndPushesDynamicBodies) {
  Ground();
  GameObject* pusher = Box("Pusher", {-3, 0.5f, 0}, vec3(1), Kind::Kinematic);
  GameObject* crate = Box("Crate", {0, 0.5f, 0});
  Frames(30);
  // Steps of 0.05 m a frame make 3 m/s. The last target is x = -0.05, which puts the pusher's
  // front face at 0.45, well past the crate's near face at -0.5, so the crate has to give way.
  for (int i = 0; i < 60; ++i) {
    Body(pusher).MovePosition({-3 + i * 0.05f, 0.5f, 0});
    Frames(1);
  }
  EXPECT_NEAR(pusher->transform().Position().x, -3 + 59 * 0.05f, 1e-5f);
  EXPECT_GT(Body(pusher).Velocity().x, 2.5f) << "its velocity follows the move";
  EXPECT_GT(crate->transform().Position().x, 0.3f);
}

// A finger holding a falling thing where it is, then letting go.
TEST_F(BodyTest, DynamicMoveHoldsTheBodyWithoutGatheringSpeedAndPushesWhatItMeets) {
  GameObject* held = Box("Held", {0, 5, 0});
  Body(held).SetDrag(2);
  // The call is repeated before every step, since one call holds the body for one step only.
  for (int i = 0; i < 60; ++i) {
    Body(held).MovePosition({0, 5, 0});
    Frames(1);
  }
  EXPECT_NEAR(held->transform().Position().y, 5.0f, 1e-4f) << "gravity and drag are allowed for";
  EXPECT_EQ(Body(held).Velocity(), vec3(0)) << "its velocity from before the hold";
  // No move is asked for in this frame, so the hold ends at once. One step of gravity from rest
  // gives 9.81 / 60 = 0.16 m/s; had the hold gathered speed, the second's worth would show here as
  // almost 10 m/s before drag.
  Frames(1);
  EXPECT_NEAR(Body(held).Velocity().y, -9.81f / 60, 1e-4f) << "it falls from rest";

  Ground();
  GameObject* mover = Box("Mover", {-3, 0.5f, 0});
  GameObject* crate = Box("Crate", {0, 0.5f, 0});
  Frames(30);
  const quat turned = glm::angleAxis(glm::radians(30.0f), vec3(0, 1, 0));
  for (int i = 0; i < 60; ++i) {
    Body(mover).MovePosition({-3 + i * 0.05f, 0.5f, 0});
    // Dividing by 59 makes the last pass ask for exactly the full 30 degrees.
    Body(mover).MoveRotation(glm::slerp(quat(1, 0, 0, 0), turned, i / 59.0f));
    Frames(1);
  }
  EXPECT_NEAR(mover->transform().Position().x, -3 + 59 * 0.05f, 0.15f) << "friction and the crate hold it back a little";
  EXPECT_NEAR(glm::abs(glm::dot(mover->transform().Rotation(), turned)), 1.0f, 1e-3f);
  EXPECT_GT(crate->transform().Position().x, 0.3f);
}

TEST_F(BodyTest, InterpolatedBodyIsDrawnBetweenTheLastTwoSteps) {
  GameObject* box = Box("Box", {0, 10, 0});
  Body(box).SetInterpolation(RigidbodyInterpolation::Interpolate);
  Frames(30);
  engine->Step(1.0f / 120);  // half a fixed step: no step, the object shows the midpoint
  float body = Body(box).Position().y;
  float shown = box->transform().Position().y;
  EXPECT_GT(shown, body) << "drawn behind the body, which is ahead by up to a step";
  // The distance covered in the last step, turned positive because the velocity points down: about
  // 4.9 / 60 = 0.08 m. At the midpoint the object should be drawn half of that above the body.
  float stepDrop = Body(box).Velocity().y * -1 / 60;
  EXPECT_NEAR(shown - body, stepDrop * 0.5f, stepDrop * 0.1f);
}

TEST_F(BodyTest, ChildCollidersFormACompoundThatMovesWithTheBody) {
  Ground();
  GameObject* root = GameObject::Create("Dumbbell");
  root->transform().SetPosition({0, 3, 0});
  for (float x : {-1.0f, 1.0f}) {
    GameObject* end = GameObject::Create(x < 0 ? "Left" : "Right", &root->transform());
    end->transform().SetLocalPosition({x, 0, 0});
    end->AddComponent<SphereCollider>()->SetRadius(0.5f);
  }
  // The body is added after the children, so it has to gather colliders that already exist below
  // it.
  auto* rb = root->AddComponent<Rigidbody>();
  // Equal spheres at -1 and 1 balance, which puts the centre of mass at the root's origin.
  EXPECT_NEAR(glm::length(rb->CenterOfMass()), 0, 1e-5f);
  Frames(240);
  EXPECT_NEAR(root->transform().Position().y, 0.5f, 0.03f) << "rests on both spheres";
  auto* left = root->transform().Find("Left")->gameObject().GetComponent<SphereCollider>();
  EXPECT_EQ(left->AttachedRigidbody(), rb);
}

struct RestCase {
  const char* name;
  void (*make)(GameObject&);
  float height;  // of the object's origin when resting on the ground
};

class RestingShapeTest : public PhysicsFixture, public testing::WithParamInterface<RestCase> {};

// The heights follow from half the extent below the origin: 1 for a box 2 m tall and for an
// upright capsule of the default height, 0.3 for a sphere of that radius. The offset box is raised
// by half its edge, so its origin ends up level with the ground.
INSTANTIATE_TEST_SUITE_P(
    Shapes, RestingShapeTest,
    testing::Values(RestCase{"TallBox", [](GameObject& go) { go.AddComponent<BoxCollider>()->SetSize({1, 2, 1}); }, 1.0f},
                    RestCase{"OffsetBox", [](GameObject& go) { go.AddComponent<BoxCollider>()->SetCenter({0, 0.5f, 0}); }, 0.0f},
                    RestCase{"Sphere", [](GameObject& go) { go.AddComponent<SphereCollider>()->SetRadius(0.3f); }, 0.3f},
                    RestCase{"StandingCapsule", [](GameObject& go) { go.AddComponent<CapsuleCollider>()->SetRadius(0.25f); }, 1.0f},
                    RestCase{"LyingCapsule",
                             [](GameObject& go) {
                               auto* c = go.AddComponent<CapsuleCollider>();
                               c->SetRadius(0.25f);
                               // Lying on its side, the capsule rests on its radius and its length
                               // no longer matters.
                               c->SetDirection(CapsuleCollider::Axis::X);
                             },
                             0.25f},
                    RestCase{"ScaledSphere",
                             [](GameObject& go) {
                               // The scale must reach the sphere's radius: 0.5 · 3 = 1.5, where an
                               // unscaled sphere would rest at 0.5.
                               go.transform().SetLocalScale({1, 3, 1});
                               go.AddComponent<SphereCollider>();
                             },
                             1.5f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(RestingShapeTest, ComesToRestAtItsShapesHeight) {
  Ground();
  GameObject* go = GameObject::Create("Shape");
  go->transform().SetPosition({0, 3, 0});
  GetParam().make(*go);
  // Without frozen rotation a tall box or upright capsule could topple and come to rest at another
  // height.
  go->AddComponent<Rigidbody>()->SetConstraints(RigidbodyConstraints::FreezeRotation);
  Frames(240);
  EXPECT_NEAR(go->transform().Position().y, GetParam().height, 0.03f);
}

TEST_F(BodyTest, CollidersFollowTheirObjectsScale) {
  Ground();
  GameObject* box = Box("Big", {0, 3, 0});
  // The scale changes after the box has been made, so its collider has to follow: half of a 2 m
  // edge is 1.0.
  box->transform().SetLocalScale(vec3(2));
  Frames(240);
  EXPECT_NEAR(box->transform().Position().y, 1.0f, 0.03f);
}

TEST_F(BodyTest, DumpCarriesTheBodySection) {
  GameObject* box = Box("Box", {0, 3, 0});
  Body(box).SetMass(3);
  Frames(10);
  nlohmann::ordered_json entry;
  Body(box).DescribeObject(entry);
  ASSERT_TRUE(entry.contains("body"));
  const auto& body = entry["body"];
  EXPECT_EQ(body["kinematic"], false);
  EXPECT_EQ(body["mass"], 3.0f);
  // Ten frames of gravity give about 9.81 · 10 / 60 = 1.6 m/s downwards, clear of the bound of 1.
  EXPECT_LT(body["velocity"][1].get<float>(), -1.0f);
  EXPECT_EQ(body["angularVelocity"].size(), 3u);
  EXPECT_EQ(body["sleeping"], false);
}

TEST_F(BodyTest, ReenabledBodyKeepsItsVelocity) {
  GameObject* box = Box("Box", {0, 0, 0});
  Body(box).SetUseGravity(false);
  Body(box).SetVelocity({1, 0, 0});
  // Switched off and on with no frame between. The velocity is read before any step, and the
  // second that follows shows that the body really moves with it: 1 m at 1 m/s.
  box->SetActive(false);
  box->SetActive(true);
  EXPECT_EQ(Body(box).Velocity(), vec3(1, 0, 0));
  Frames(60);
  EXPECT_NEAR(box->transform().Position().x, 1.0f, 1e-3f);
}

// Built on the plain engine fixture instead of the physics one, so that no PhysicsWorld is there.
class NoWorldTest : public EngineFixture {};

TEST_F(NoWorldTest, BodyWithoutAWorldLogsOnceAndDoesNothing) {
  GameObject* go = GameObject::Create("Lonely");
  go->AddComponent<BoxCollider>();
  auto* rb = go->AddComponent<Rigidbody>();
  // Switching the object off and on gives the body a second occasion to complain, and the push a
  // third, yet the log may hold the message only once.
  go->SetActive(false);
  go->SetActive(true);
  rb->AddForce({0, 10, 0}, ForceMode::Impulse);
  Frames(10);
  EXPECT_EQ(GlobalLog().Count("has no PhysicsWorld"), 1u);
  EXPECT_EQ(go->transform().Position(), vec3(0));
}

}  // namespace
}  // namespace vindra::test
