// The line split input and the split scheduler: where a line is sampled, the plane each sample
// makes, which objects get requests, and how queued requests are spread over frames.
#include <gtest/gtest.h>

#include "ShatterFixture.h"
#include "engine/graphics/Camera.h"
#include "toys/Kit/MouseSplit.h"

namespace vindra::test {
namespace {

// Follows a drawn line from its sample points to the split requests that arrive at the objects.
// The static helpers are tested first with plain numbers: sample positions along a line, and the
// plane through a line, a ray and a hit point. The fixture then plays touches over several frames
// against boxes that record the requests they receive. With a scheduler in place the requests pass
// through its queue, which can hold them back over frames and drops those whose object is gone.
struct SampleCase {
  int count;
  std::vector<float> xs;
};

TEST(MouseSplitSamples, LieAtWholeFractionsAndLeaveOutTheEnd) {
  // Sample i lies at i / count of the way: 5 samples over a length of 10 are 2 apart and stop at
  // 8. One sample is the start alone, and none gives an empty list.
  const std::vector<SampleCase> cases = {{5, {0, 2, 4, 6, 8}}, {2, {0, 5}}, {1, {0}}, {0, {}}};
  for (const SampleCase& c : cases) {
    std::vector<vec3> points = MouseSplit::SamplePoints({0, 7, 0}, {10, 7, 0}, c.count);
    ASSERT_EQ(points.size(), c.xs.size()) << c.count;
    for (size_t i = 0; i < points.size(); ++i) EXPECT_FLOAT_EQ(points[i].x, c.xs[i]) << c.count;
  }
}

TEST(MouseSplitPlane, HoldsTheLineTheRayAndTheHitPoint) {
  const vec3 line{1, 0.2f, 0}, ray = glm::normalize(vec3(0.1f, -0.3f, 1)), hit{0.5f, 3, -1};
  std::optional<Plane> plane = MouseSplit::SplitPlane(line, ray, hit);
  ASSERT_TRUE(plane);
  // The line passed in is not of unit length, yet the normal must be.
  EXPECT_NEAR(glm::length(plane->normal), 1, 1e-6f);
  EXPECT_NEAR(glm::dot(plane->normal, line), 0, 1e-6f);
  EXPECT_NEAR(glm::dot(plane->normal, ray), 0, 1e-6f);
  EXPECT_NEAR(plane->SignedDistance(hit), 0, 1e-5f);
}

// In both cases the line and the ray span no plane: their cross product is zero, which leaves no
// direction for a normal.
TEST(MouseSplitPlane, NoneForALineOfNoLengthOrAlongTheRay) {
  EXPECT_FALSE(MouseSplit::SplitPlane(vec3(0), {0, 0, 1}, vec3(0)));
  EXPECT_FALSE(MouseSplit::SplitPlane({0, 0, 2}, {0, 0, 1}, vec3(0)));
}

// Gives each test a camera ten units in front of the origin, a splitter and one recording box at
// the origin.
class MouseSplitTest : public ShatterFixture {
 protected:
  void SetUp() override {
    ShatterFixture::SetUp();
    camera = MakeCamera({{0, 0, -10}, vec3(0), 40});
    split = GameObject::Create("Splitter")->AddComponent<MouseSplit>();
    target = MakeTarget("Target", vec3(0));
  }
  GameObject* MakeTarget(const std::string& name, const vec3& position) {
    GameObject* box = Shatterable<MessageRecorder>();
    box->name = name;
    box->transform().SetPosition(position);
    return box;
  }
  // The object must carry a MessageRecorder, as those from MakeTarget do; the result is
  // dereferenced unchecked.
  MessageRecorder& Requests(GameObject* object) { return *object->GetComponent<MessageRecorder>(); }
  vec2 Screen(const vec3& world) const { return vec2(camera->WorldToScreenPoint(world)); }
  // A stroke in world points at the depth of the targets.
  void Draw(const vec3& from, const vec3& to) {
    // Press and release need a frame between them, since both in one frame count as a tap and send
    // nothing. The last frame lets the release be handled before the caller looks at the requests.
    Frames(1);
    Touch(TouchPhase::Began, Screen(from));
    Frames(1);
    Touch(TouchPhase::Ended, Screen(to));
    Frames(1);
  }

  Camera* camera = nullptr;
  MouseSplit* split = nullptr;
  GameObject* target = nullptr;
};

TEST_F(MouseSplitTest, EverySampleThatHitsSendsItsOwnOnePlaneRequestThroughTheLine) {
  Draw({-1.5f, 0.2f, 0}, {2.5f, 0.2f, 0});  // samples at x = -1.5, -0.7, 0.1, 0.9, 1.7: three hit
  const MessageRecorder& requests = Requests(target);
  ASSERT_EQ(requests.split.size(), 3u);
  for (const std::vector<Plane>& planes : requests.split) {
    ASSERT_EQ(planes.size(), 1u);
    // The normal may point up or down, so only its size along y counts.
    EXPECT_NEAR(std::fabs(planes[0].normal.y), 1, 0.05f) << "a level line cuts level";
    // The camera at z = -10 sees the line at height 0.2 over z = 0, so its plane passes z = -1 at
    // 0.2 * 9 / 10 = 0.18, which is within the tolerance.
    EXPECT_NEAR(planes[0].SignedDistance({0, 0.2f, -1}), 0, 0.03f);
  }
  EXPECT_FALSE(split->started);
}

// The samples are at x = -9, -7.2, -5.4, -3.6 and -1.8; the end of the line, in the middle of the
// box, is not among them.
TEST_F(MouseSplitTest, ALineWhoseLastFifthAloneCrossesAnObjectLeavesItAlone) {
  Draw({-9.0f, 0, 0}, {0, 0, 0});  // the last sample is at x = -1.8, outside the box
  EXPECT_TRUE(Requests(target).split.empty());
}

TEST_F(MouseSplitTest, ReleasesWithoutAPressAndTapsSendNothing) {
  Frames(1);
  Touch(TouchPhase::Began, Screen(vec3(0)));
  Touch(TouchPhase::Ended, Screen(vec3(0)));  // a tap: press and release in one frame
  Frames(1);
  Touch(TouchPhase::Began, Screen({-1.5f, 0, 0}));
  Frames(1);
  // A release acts only while this flag is set, so clearing it cancels the stroke.
  split->started = false;  // the press was used elsewhere
  Touch(TouchPhase::Ended, Screen({1.5f, 0, 0}));
  Frames(1);
  EXPECT_TRUE(Requests(target).split.empty());
}

// The release is handled, queued and delivered within the last frame of Draw, so the outcome
// matches the one without a scheduler.
TEST_F(MouseSplitTest, AQueueWithoutCooldownDeliversInTheSameFrame) {
  split->scheduler = split->gameObject().AddComponent<SplitScheduler>();
  Draw({-1.5f, 0.2f, 0}, {2.5f, 0.2f, 0});
  EXPECT_EQ(Requests(target).split.size(), 3u);
  EXPECT_EQ(split->scheduler->QueuedCount(), 0u);
}

// With a cooldown of 2 the first frame delivers a task, the second delivers nothing, and the third
// skips the destroyed object's task and delivers the one behind it.
TEST_F(MouseSplitTest, ACooldownSpreadsTasksAndDropsThoseWhoseObjectWent) {
  GameObject* other = MakeTarget("Other", {0, 3, 0});
  auto* scheduler = GameObject::Create("Scheduler")->AddComponent<SplitScheduler>();
  scheduler->frameCooldown = 2;
  const Plane level = Plane::FromNormalAndPoint({0, 1, 0}, {0, 0.5f, 0});
  scheduler->Queue(*target, {level});
  scheduler->Queue(*other, {level});
  scheduler->Queue(*target, {level});
  target->transform().SetPosition({0, 1, 0});  // planes move with their object
  Frames(1);
  ASSERT_EQ(Requests(target).split.size(), 1u);
  // Queued at height 0.5 while the box stood at 0, the plane arrives at 1.5 because the box has
  // since moved up by 1.
  EXPECT_NEAR(Requests(target).split[0][0].SignedDistance({0, 1.5f, 0}), 0, 1e-5f);
  EXPECT_TRUE(Requests(other).split.empty());
  Destroy(other);
  Frames(1);
  EXPECT_EQ(Requests(target).split.size(), 1u) << "one task per two frames";
  Frames(1);
  EXPECT_EQ(Requests(target).split.size(), 2u) << "the removed object's task was dropped without using a turn";
  EXPECT_EQ(scheduler->QueuedCount(), 0u);
}

}  // namespace
}  // namespace vindra::test
