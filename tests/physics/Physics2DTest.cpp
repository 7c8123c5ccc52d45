// 2D bodies: falling onto a floor, gravity scale, contacts and triggers with events, moves, layers and queries.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Colliders2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/EngineFixture.h"

namespace vindra::test {
namespace {

// Checks 2D physics by running small scenes of walls and balls and reading back positions,
// velocities and messages. The recorder turns each enter and exit into a string of the form kind,
// colon, other object's name, so one list shows both what happened and in which order. The fixture
// adds the 2D world to the engine before each test, and its two helpers build the objects. The
// query tests at the end need no frames and ask about colliders just created.
class Recorder2D : public Component {
 public:
  std::vector<std::string> events;
  // Velocity and normal are overwritten by each collision enter, so they describe the latest one.
  vec2 enterVelocity{0};
  vec2 enterNormal{0};
  void OnCollisionEnter2D(const Collision2D& c) override {
    events.push_back("Enter:" + c.gameObject->name);
    enterVelocity = c.relativeVelocity;
    // Without contact points the normal keeps its former value, as indexing an empty list would be
    // invalid.
    if (c.ContactCount() > 0) enterNormal = c.contacts[0].normal;
  }
  void OnCollisionExit2D(const Collision2D& c) override { events.push_back("Exit:" + c.gameObject->name); }
  void OnTriggerEnter2D(Collider2D& other) override { events.push_back("TriggerEnter:" + other.gameObject().name); }
  void OnTriggerExit2D(Collider2D& other) override { events.push_back("TriggerExit:" + other.gameObject().name); }
};

class Physics2DTest : public EngineFixture {
 protected:
  void SetUp() override {
    // The base set-up comes first because the next line uses the engine.
    EngineFixture::SetUp();
    engine->AddSystem<PhysicsWorld2D>();
  }
  // Adds a collider but no Rigidbody2D, so nothing moves the wall, whether it is solid or a
  // trigger.
  GameObject* Wall(const std::string& name, const vec2& at, const vec2& size, bool trigger = false) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetPosition({at.x, at.y, 0});
    auto* box = go->AddComponent<BoxCollider2D>();
    box->SetSize(size);
    box->SetTrigger(trigger);
    return go;
  }
  GameObject* Ball(const std::string& name, const vec2& at, RigidbodyType2D type = RigidbodyType2D::Dynamic) {
    GameObject* go = GameObject::Create(name);
    // A depth other than zero lets a test see that the 2D simulation leaves z alone.
    go->transform().SetPosition({at.x, at.y, 3});
    go->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
    go->AddComponent<Rigidbody2D>()->SetBodyType(type);
    return go;
  }
};

TEST_F(Physics2DTest, BallLandsOnTheFloorWithEnterAndLeavesWithExit) {
  Wall("Floor", {0, -0.5f}, {20, 1});
  GameObject* ball = Ball("Ball", {0, 2});
  auto* r = ball->AddComponent<Recorder2D>();
  Frames(120);
  ASSERT_FALSE(r->events.empty());
  EXPECT_EQ(r->events[0], "Enter:Floor");
  EXPECT_NEAR(r->enterVelocity.y, 5.42f, 0.3f) << "the floor's velocity relative to a ball that fell 1.5 m";
  EXPECT_NEAR(r->enterNormal.y, 1.0f, 1e-3f) << "pointing from the floor to the ball";
  EXPECT_NEAR(ball->transform().Position().y, 0.5f, 0.02f);
  EXPECT_EQ(ball->transform().Position().z, 3.0f) << "depth is kept";

  ball->GetComponent<Rigidbody2D>()->SetVelocity({0, 8});
  // After a third of a second at 8 m/s upward the ball is still rising, about 2.1 m up, so the
  // exit is the last event and no new enter follows it.
  Frames(20);
  EXPECT_EQ(r->events.back(), "Exit:Floor");
}

TEST_F(Physics2DTest, GravityScaleScalesTheFall) {
  const float scales[] = {0, 1, 2};
  GameObject* balls[3];
  for (int i = 0; i < 3; ++i) {
    // Centres 3 apart keep balls of radius 0.5 from touching, so gravity alone sets each fall.
    balls[i] = Ball("Ball" + std::to_string(i), {3.0f * i, 10});
    balls[i]->GetComponent<Rigidbody2D>()->SetGravityScale(scales[i]);
  }
  Frames(30);
  float fallen[3];
  for (int i = 0; i < 3; ++i) fallen[i] = 10 - balls[i]->transform().Position().y;
  EXPECT_EQ(fallen[0], 0.0f) << "a scale of 0 floats";
  // Half a second of fall: 0.5 · 9.81 · 0.5² is about 1.23 m. The tolerance leaves room for the
  // error of stepping in fixed slices.
  EXPECT_NEAR(fallen[1], 0.5f * 9.81f * 0.25f, 0.1f);
  EXPECT_NEAR(fallen[2], 2 * fallen[1], 0.05f * fallen[1]);
}

TEST_F(Physics2DTest, TriggerReportsABallPassingThrough) {
  GameObject* zone = Wall("Zone", {0, 0}, {4, 1}, true);
  auto* r = zone->AddComponent<Recorder2D>();
  Ball("Ball", {0, 3});
  Frames(90);
  // Comparing the whole list also rules out repeated events and a wrong order.
  EXPECT_EQ(r->events, (std::vector<std::string>{"TriggerEnter:Ball", "TriggerExit:Ball"}));
}

TEST_F(Physics2DTest, KinematicMovePushesAndDynamicMoveFollows) {
  Wall("Floor", {0, -0.5f}, {20, 1});
  GameObject* pusher = Ball("Pusher", {-3, 0.5f}, RigidbodyType2D::Kinematic);
  GameObject* ball = Ball("Ball", {0, 0.5f});
  auto* body = pusher->GetComponent<Rigidbody2D>();
  for (int i = 0; i < 60; ++i) {
    // Moves 0.06 per frame, or 3.6 m/s. The two radii add up to 1, so the pusher reaches the ball
    // at x = -1, near step 33, and pushes it for the remaining steps.
    body->MovePosition({-3 + 0.06f * i, 0.5f});
    Frames(1);
  }
  EXPECT_NEAR(pusher->transform().Position().x, -3 + 0.06f * 59, 1e-4f);
  EXPECT_EQ(body->Velocity(), vec2(0)) << "the move's velocity lasts one step";
  EXPECT_GT(ball->transform().Position().x, 0.2f);

  auto* dragged = ball->GetComponent<Rigidbody2D>();
  // The target lies up and to the right, so neither the floor nor the pusher on the left is in the
  // way.
  vec2 target = dragged->Position() + vec2(1, 1);
  dragged->MovePosition(target);
  Frames(1);
  EXPECT_NEAR(glm::distance(dragged->Position(), target), 0, 1e-3f);
}

// A tilt pushes every frame: a force given once acts over the next step alone, and a velocity set
// stays until the step changes it.
TEST_F(Physics2DTest, AForceActsOverOneStepAndASetVelocityHolds) {
  GameObject* ball = Ball("Ball", {0, 0});
  auto* body = ball->GetComponent<Rigidbody2D>();
  body->SetGravityScale(0);
  body->SetMass(2);
  body->SetDrag(0.5f);
  body->AddForce({5, -3});
  Frames(1);
  const float step = 1.0f / 60;
  // Force over mass times the step, then one step of drag: 5 / 2 / 60 is about 0.0417, and
  // dividing by 1 + 0.5 / 60 gives about 0.0413.
  EXPECT_NEAR(body->Velocity().x, 5 / 2.0f * step / (1 + step * 0.5f), 1e-6f);
  EXPECT_NEAR(body->Velocity().y, -3 / 2.0f * step / (1 + step * 0.5f), 1e-6f);
  const vec2 after = body->Velocity();
  Frames(1);
  // If the force were still applied, the velocity would nearly double here; drag alone lowers it
  // slightly.
  EXPECT_NEAR(body->Velocity().x, after.x / (1 + step * 0.5f), 1e-6f) << "no force is left over";

  body->SetVelocity({30, 0});
  // Read without a frame in between, so the set value must be visible at once.
  EXPECT_EQ(body->Velocity(), vec2(30, 0));
}

TEST_F(Physics2DTest, IgnoredLayersFallThrough) {
  GameObject* floor = Wall("Floor", {0, -0.5f}, {20, 1});
  GameObject* ball = Ball("Ball", {0, 1});
  floor->SetLayer(8);
  ball->SetLayer(9);
  // Set before the first frame, so the pair never gets to make contact.
  Physics2D::IgnoreLayerCollision(8, 9);
  Frames(60);
  EXPECT_LT(ball->transform().Position().y, -1.0f);
  // Asked with the layers swapped, because the rule holds for the pair in either order.
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 8));
}

TEST_F(Physics2DTest, RaycastFindsTheNearestColliderOnTheMask) {
  GameObject* near = Wall("Near", {3, 0}, {1, 1});
  Wall("Far", {6, 0}, {1, 1})->SetLayer(9);
  RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.gameObject(), near);
  // The near wall is 1 wide and centred at x = 3, so its face is at 2.5. The cast limited to 2
  // below therefore finds nothing.
  EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 2.0f));
  // The mask has only bit 9 set, so the ray passes the near wall, which was never put on that
  // layer.
  hit = Physics2D::Raycast({0, 0}, {1, 0}, 100, 1u << 9);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.gameObject()->name, "Far");
}

TEST_F(Physics2DTest, PointTestsSeeTheShapeIncludingConcaveOnes) {
  GameObject* ell = GameObject::Create("Ell");
  ell->transform().SetPosition({10, 0, 0});
  // An L given in local points and shifted by 10 in x: the upright is 1 wide and 3 high, the foot
  // 3 wide and 1 high.
  ell->AddComponent<PolygonCollider2D>()->SetPoints({{0, 0}, {0, 3}, {1, 3}, {1, 1}, {3, 1}, {3, 0}});
  GameObject* ball = Ball("Ball", {0, 5});
  ball->GetComponent<Rigidbody2D>()->SetGravityScale(0);
  EXPECT_EQ(Physics2D::OverlapPoint({10.5f, 2.5f}), ell->GetComponent<Collider2D>());
  EXPECT_EQ(Physics2D::OverlapPoint({12.5f, 0.5f}), ell->GetComponent<Collider2D>());
  // Local point (2, 2) lies within the bounding box but outside both arms, so a test against the
  // bounds alone would wrongly hit.
  EXPECT_EQ(Physics2D::OverlapPoint({12, 2}), nullptr) << "inside the notch";
  // The origin is 0.2 from the centre of a ball of radius 0.5, hence inside; the later cast from x
  // = 2 starts outside and misses.
  RaycastHit2D hit = Physics2D::Raycast({0.2f, 5}, {0, 0}, 0);
  ASSERT_TRUE(hit) << "a zero-length cast tests its origin";
  EXPECT_EQ(hit.rigidbody, ball->GetComponent<Rigidbody2D>());
  EXPECT_FALSE(Physics2D::Raycast({2, 5}, {0, 0}, 0));
}

}  // namespace
}  // namespace vindra::test
