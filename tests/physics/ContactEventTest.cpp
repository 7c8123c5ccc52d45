// Collision and trigger events: enter, stay and exit with impulse and relative velocity, kinematic
// triggers over kinematic bodies, sleeping bodies, delivery after the step, destruction inside a
// callback, and the layer matrix with a pair ignored for a component's life.
#include <gtest/gtest.h>

#include <functional>

#include "PhysicsFixture.h"
#include "engine/core/Objects.h"
#include "engine/physics/IgnoredLayerPair.h"
#include "engine/physics/Physics.h"

namespace vindra::test {
namespace {

using ContactEventTest = PhysicsFixture;

// Builds small scenes of boxes, runs them for a set number of frames and compares how many
// collision and trigger messages each object received. Recorders are attached before the frames
// under test, because their counts start from there. Objects move by velocity, by a body move or
// by writing the transform, so the same messages are checked along different paths. Where a test
// must act during delivery, a Reaction component runs its lambda from the enter callback. The
// layer tests change the ignore matrix through static Physics calls and check both the motion and
// the value read back.
TEST_F(ContactEventTest, LandingBoxEntersStaysAndExitsWithImpulse) {
  GameObject* ground = Ground();
  GameObject* box = Box("Box", {0, 2, 0});
  EventRecorder& onBox = Record(box);
  EventRecorder& onGround = Record(ground);
  Frames(120);
  // Asserts rather than expects, as the next line dereferences the first recorded event.
  ASSERT_EQ(onBox.Count("CollisionEnter"), 1);
  const PhysicsEvent& enter = *onBox.First("CollisionEnter");
  EXPECT_EQ(enter.other, "Ground");
  EXPECT_GT(enter.contacts, 0);
  // Falling 1.5 m gives about 5.4 m/s; the ground's view is the box's velocity, pointing down.
  EXPECT_NEAR(enter.relativeVelocity.y, 5.4f, 0.3f);
  EXPECT_NEAR(onGround.First("CollisionEnter")->relativeVelocity.y, -5.4f, 0.3f);
  EXPECT_NEAR(enter.impulse, 5.4f, 0.6f) << "a 1 kg box stopped from about 5.4 m/s";
  EXPECT_EQ(onGround.Count("CollisionEnter"), 1);
  EXPECT_GT(onBox.Count("CollisionStay"), 10);
  EXPECT_EQ(onBox.Count("CollisionExit"), 0);

  // At 5 m/s upward the box is about 1.27 m up after half a second and needs about a second to
  // return, so no second landing mixes into the exit counts.
  Body(box).SetVelocity({0, 5, 0});
  Frames(30);
  EXPECT_EQ(onBox.Count("CollisionExit"), 1);
  EXPECT_EQ(onGround.Count("CollisionExit"), 1);
}

TEST_F(ContactEventTest, SleepingPairsSendNoStayAndDoNotExit) {
  Ground();
  GameObject* box = Box("Box", {0, 0.6f, 0});
  EventRecorder& r = Record(box);
  Frames(300);
  ASSERT_TRUE(Body(box).IsSleeping());
  // Stays are sent while the box settles, so the count is taken only once it sleeps. A sleeping
  // pair must then add none, yet still count as touching, hence no exit.
  int stays = r.Count("CollisionStay");
  Frames(30);
  EXPECT_EQ(r.Count("CollisionStay"), stays);
  EXPECT_EQ(r.Count("CollisionExit"), 0);
}

// The knife of a slicing toy: a kinematic trigger moved by its transform over a kinematic item.
TEST_F(ContactEventTest, KinematicTriggerReportsAKinematicBodyItGlidesOver) {
  GameObject* item = Box("Item", {0, 0, 0}, vec3(1), Kind::Kinematic);
  item->tag = "Item";
  GameObject* knife = Box("Knife", {-3, 0, 0}, {0.1f, 1, 1}, Kind::Kinematic, true);
  EventRecorder& onKnife = Record(knife);
  EventRecorder& onItem = Record(item);
  Frames(200);  // long enough for resting bodies to fall asleep
  // The item covers x from -0.5 to 0.5 and the knife is 0.1 wide, so they overlap while the
  // knife's centre is within 0.55: steps 25 to 35. That leaves about ten stays after the enter,
  // well above the five asked for.
  for (int i = 0; i <= 60 && onKnife.Count("TriggerExit") == 0; ++i) {
    knife->transform().SetPosition({-3 + i * 0.1f, 0, 0});
    Frames(1);
  }
  ASSERT_EQ(onKnife.Count("TriggerEnter"), 1);
  EXPECT_EQ(onKnife.First("TriggerEnter")->other, "Item");
  EXPECT_EQ(onItem.Count("TriggerEnter"), 1);
  EXPECT_GT(onKnife.Count("TriggerStay"), 5);
  EXPECT_EQ(onKnife.Count("TriggerExit"), 1);
  EXPECT_EQ(onItem.Count("CollisionEnter"), 0) << "triggers push nothing";
}

// The reverse of the test above: the trigger rests and the other kinematic body moves, through
// MovePosition instead of its transform.
TEST_F(ContactEventTest, KinematicItemGlidingUnderAStillKinematicTriggerIsReported) {
  GameObject* knife = Box("Knife", {0, 0, 0}, {0.1f, 1, 1}, Kind::Kinematic, true);
  GameObject* item = Box("Item", {-3, 0, 0}, vec3(1), Kind::Kinematic);
  EventRecorder& onKnife = Record(knife);
  Frames(200);
  // Ends at x = 0 with the item still over the knife, so one enter is expected and no exit is
  // looked for.
  for (int i = 0; i <= 30; ++i) {
    Body(item).MovePosition({-3 + i * 0.1f, 0, 0});
    Frames(1);
  }
  EXPECT_EQ(onKnife.Count("TriggerEnter"), 1);
}

// A seed in a fruit: a trigger on a kinematic body. The tool that picks it is a trigger with no
// body, moved by its transform. Let go, the seed's body falls through what is solid.
TEST_F(ContactEventTest, TwoTriggersMeetWhenOneRidesAKinematicBody) {
  Ground();
  GameObject* seed = Box("Seed", {0, 2, 0}, vec3(0.3f), Kind::Kinematic, true);
  GameObject* tool = Box("Tool", {-3, 2, 0}, vec3(0.5f), Kind::Static, true);
  EventRecorder& onSeed = Record(seed);
  EventRecorder& onTool = Record(tool);
  Frames(100);
  // Half widths of 0.15 and 0.25 make the two meet when the tool is 0.4 away, near step 26. The
  // loop stops at the first enter.
  for (int i = 0; i <= 30 && onSeed.Count("TriggerEnter") == 0; ++i) {
    tool->transform().SetPosition({-3 + i * 0.1f, 2, 0});
    Frames(1);
  }
  ASSERT_EQ(onSeed.Count("TriggerEnter"), 1);
  EXPECT_EQ(onSeed.First("TriggerEnter")->other, "Tool");
  EXPECT_EQ(onTool.Count("TriggerEnter"), 1);
  EXPECT_EQ(onTool.First("TriggerEnter")->other, "Seed");

  Body(seed).SetKinematic(false);
  // One second of free fall is about 4.9 m, taking the seed from y = 2 to about -2.9. A solid seed
  // would have stopped above y = 0.
  Frames(60);
  EXPECT_LT(seed->transform().Position().y, -1.0f) << "a trigger-only body falls through the ground";
  EXPECT_EQ(onSeed.Count("CollisionEnter"), 0);
}

// Only the zone moves, so the enter has to be found from its side while the box stays asleep.
TEST_F(ContactEventTest, TriggerMovingOntoASleepingBodyEntersWithoutWakingIt) {
  Ground();
  GameObject* box = Box("Box", {0, 0.5f, 0});
  Frames(300);
  ASSERT_TRUE(Body(box).IsSleeping());
  GameObject* zone = Box("Zone", {5, 1, 0}, {2, 1.8f, 2}, Kind::Kinematic, true);  // clear of the ground
  EventRecorder& onZone = Record(zone);
  EventRecorder& onBox = Record(box);
  // The zone now covers x from -0.5 to 1.5, across the whole box; at x = 5 it reached no lower
  // than 4.
  zone->transform().SetPosition({0.5f, 1, 0});
  Frames(2);
  EXPECT_EQ(onZone.Count("TriggerEnter"), 1);
  EXPECT_EQ(onBox.Count("TriggerEnter"), 1);
  EXPECT_TRUE(Body(box).IsSleeping());
  zone->transform().SetPosition({5, 1, 0});
  Frames(2);
  EXPECT_EQ(onZone.Count("TriggerExit"), 1);
}

// There is no ground, so the falling box passes right through. It touches the zone after 2 m, near
// frame 38, and leaves after 4 m, near frame 54, both within the 90 frames.
TEST_F(ContactEventTest, StaticTriggerSeesABodyFallThrough) {
  GameObject* zone = Box("Zone", {0, 0, 0}, {4, 1, 4}, Kind::Static, true);
  EventRecorder& onZone = Record(zone);
  Box("Ball", {0, 3, 0});
  Frames(90);
  EXPECT_EQ(onZone.Count("TriggerEnter"), 1);
  EXPECT_EQ(onZone.Count("TriggerExit"), 1);
}

// Calls a function from a collision or trigger callback.
class Reaction : public Component {
 public:
  // Must be set before the first contact: calling an empty std::function throws.
  std::function<void(GameObject& other)> onEnter;
  void OnCollisionEnter(const Collision& c) override { onEnter(*c.gameObject); }
  void OnTriggerEnter(Collider& other) override { onEnter(other.gameObject()); }
};

TEST_F(ContactEventTest, EventsComeAfterTheStepWithPosesWrittenBack) {
  Ground();
  GameObject* box = Box("Box", {0, 2, 0});
  // Filled in by the callback through the reference capture; still null afterwards if no enter
  // arrived.
  GameObject* spawned = nullptr;
  box->AddComponent<Reaction>()->onEnter = [&](GameObject&) {
    EXPECT_EQ(box->transform().Position(), Body(box).Position()) << "poses are written back before events";
    // Changing the world here would break Bullet in the middle of its step.
    spawned = Box("Spawned", {5, 1, 0});
    // Freezes the box where it landed, which is what lets the last check compare heights exactly.
    Body(box).SetKinematic(true);
  };
  // The 1.5 m drop takes about 0.55 s, or 33 frames, so the callback has run well before these
  // frames end.
  Frames(60);
  ASSERT_NE(spawned, nullptr);
  float landedAt = box->transform().Position().y;
  Frames(30);
  EXPECT_LT(spawned->transform().Position().y, 0.9f) << "the body made in the callback simulates";
  EXPECT_EQ(box->transform().Position().y, landedAt);
}

// Crosses two choices: whether the victim goes through DestroyImmediate or Destroy, and whether it
// is the object receiving the callback or its partner.
struct DestroyCase {
  const char* name;
  bool immediate;
  bool destroyOther;
};

class DestroyInCallbackTest : public PhysicsFixture, public testing::WithParamInterface<DestroyCase> {};

INSTANTIATE_TEST_SUITE_P(Cases, DestroyInCallbackTest,
                         testing::Values(DestroyCase{"Self", false, false}, DestroyCase{"Other", false, true},
                                         DestroyCase{"SelfNow", true, false}, DestroyCase{"OtherNow", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(DestroyInCallbackTest, IsSafeAndEndsThePair) {
  const DestroyCase& c = GetParam();
  GameObject* ground = Ground();
  EventRecorder& onGround = Record(ground);
  GameObject* a = Box("A", {0, 2, 0});
  GameObject* b = Box("B", {0, 4, 0});
  for (GameObject* box : {a, b}) {
    Record(box);
    // The box is captured by value because the loop variable is gone when the callback runs; the
    // rest is captured by reference and outlives the frames.
    box->AddComponent<Reaction>()->onEnter = [&, box](GameObject& other) {
      GameObject* victim = c.destroyOther ? &other : box;
      // The ground is spared, since its recorder is read after the frames and B needs something to
      // land on.
      if (victim == ground) return;
      if (c.immediate)
        DestroyImmediate(victim);
      else
        Destroy(victim);
    };
  }
  Frames(120);
  EXPECT_GE(onGround.Count("CollisionEnter"), 1);
  // How many exits were sent by now depends on the case, so only the change over the next second
  // is checked.
  int exits = onGround.Count("CollisionExit");
  Frames(60);
  EXPECT_EQ(onGround.Count("CollisionExit"), exits) << "destroyed partners send nothing more";
}

// The floor and the sensor take layerA and the box takes layerB. The ignore flag is what the
// matrix is given, and touches is the outcome expected of both contact and trigger.
struct LayerCase {
  const char* name;
  int layerA, layerB;
  bool ignore;
  bool touches;
};

class LayerMatrixTest : public PhysicsFixture, public testing::WithParamInterface<LayerCase> {};

INSTANTIATE_TEST_SUITE_P(Cases, LayerMatrixTest,
                         testing::Values(LayerCase{"SameLayer", 8, 8, false, true},
                                         LayerCase{"IgnoredPair", 8, 9, true, false},
                                         LayerCase{"IgnoredWithinLayer", 9, 9, true, false},
                                         LayerCase{"OtherPairIgnored", 8, 10, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(LayerMatrixTest, IgnoredLayersPassThroughEachOther) {
  const LayerCase& c = GetParam();
  // Equal layers are paired with themselves when ignored: 9 and 9 set the pair (9, 9), while 8 and
  // 9 set (8, 9).
  Physics::IgnoreLayerCollision(c.layerA == c.layerB ? c.layerA : 8, 9, c.ignore);
  GameObject* floor = Box("Floor", {0, 0, 0}, {4, 1, 4}, Kind::Static);
  GameObject* box = Box("Box", {0, 2, 0});
  GameObject* sensor = Box("Sensor", {0, 4, 0}, vec3(1), Kind::Static, true);
  floor->SetLayer(c.layerA);
  box->SetLayer(c.layerB);
  sensor->SetLayer(c.layerA);
  EventRecorder& onBox = Record(box);
  Body(box).SetVelocity({0, 12, 0});  // up through the sensor first, then down onto the floor
  // From y = 2 at 12 m/s the box peaks near 9.3 and is back on the floor after about 2.5 s, or 152
  // frames. Without contact it is near y = -6 by the end.
  Frames(180);
  // Counted as more than zero because the box crosses the sensor on the way up and again on the
  // way down.
  EXPECT_EQ(onBox.Count("TriggerEnter") > 0, c.touches);
  EXPECT_EQ(onBox.Count("CollisionEnter") == 1, c.touches);
  EXPECT_EQ(box->transform().Position().y > 0.9f, c.touches);
  EXPECT_EQ(Physics::GetIgnoreLayerCollision(c.layerA, c.layerB), !c.touches);
}

TEST_F(ContactEventTest, IgnoringLayersLaterDropsTheirContact) {
  GameObject* floor = Box("Floor", {0, 0, 0}, {4, 1, 4}, Kind::Static);
  GameObject* box = Box("Box", {0, 1.5f, 0});
  floor->SetLayer(8);
  box->SetLayer(9);
  Frames(60);
  ASSERT_NEAR(box->transform().Position().y, 1.0f, 0.02f);
  Physics::IgnoreLayerCollision(8, 9);
  // Half a second of fall is about 1.2 m, enough to take the box from its rest at y = 1 to below
  // zero.
  Frames(30);
  EXPECT_LT(box->transform().Position().y, 0.0f);
}

TEST_F(ContactEventTest, AnIgnoredLayerPairLastsAsLongAsItsComponentAndPutsTheRuleBack) {
  // Ignored before the component exists, so that putting the rule back can be told apart from
  // simply clearing it.
  Physics::IgnoreLayerCollision(8, 10);
  GameObject* owner = GameObject::Create("Owner");
  auto* pair = owner->AddComponent<IgnoredLayerPair>();
  pair->Configure(9, 9);
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 9));
  pair->Configure(8, 10);
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(9, 9)) << "the earlier pair is put back";
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(8, 10));
  pair->Configure(8, 9);
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(8, 10)) << "ignored before, so it stays ignored";
  // Deactivating the owner lifts the rule and activating it applies the same pair again, without
  // another Configure.
  owner->SetActive(false);
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 9));
  owner->SetActive(true);
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(8, 9));
  Destroy(owner);
  // Destroy is not immediate, so a frame runs before the matrix is read.
  Frames(1);
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 9));
}

}  // namespace
}  // namespace vindra::test
