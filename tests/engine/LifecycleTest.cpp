// Component lifecycle order, deferred destruction and activation of sub-trees.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "support/EngineFixture.h"

namespace vindra {
namespace {

// Records each lifecycle hook as a "name.Hook" line in one shared log, which most tests compare
// with an exact sequence, so a missing, extra or misplaced call fails alike. Creating, activating
// and enabling write to the log at once, whereas Start, the updates and destruction need a frame
// to run. Tests that care only about later hooks clear the log part way. The last two tests leave
// the log aside and check transform and angle arithmetic.
std::vector<std::string> events;

// The tag is read when a hook runs, not when the component is made, so changing tagName alters the
// entries that follow.
class Recorder : public Component {
 public:
  explicit Recorder(std::string name = "r") : tagName(std::move(name)) {}
  std::string tagName;
  void Awake() override { events.push_back(tagName + ".Awake"); }
  void OnEnable() override { events.push_back(tagName + ".OnEnable"); }
  void Start() override { events.push_back(tagName + ".Start"); }
  void Update() override { events.push_back(tagName + ".Update"); }
  void LateUpdate() override { events.push_back(tagName + ".LateUpdate"); }
  void OnDisable() override { events.push_back(tagName + ".OnDisable"); }
  void OnDestroy() override { events.push_back(tagName + ".OnDestroy"); }
};

class LifecycleTest : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The log outlives a single test, so entries from the one before must go.
    events.clear();
  }
  // On an active object Awake and OnEnable have already run when this returns, unless a
  // ConstructionScope is open.
  Recorder* Make(const std::string& name, Transform* parent = nullptr) {
    return GameObject::Create(name, parent)->AddComponent<Recorder>(name);
  }
};

TEST_F(LifecycleTest, HooksRunInEngineOrder) {
  Make("a");
  Frames(2);
  // Destruction waits for the end of the next frame, so the object still gets a third Update and
  // LateUpdate before OnDisable.
  Destroy(&FindObjectOfType<Recorder>()->gameObject());
  Frames(1);
  // Awake and OnEnable at creation; Start before the first Update; OnDisable then OnDestroy.
  std::vector<std::string> expected = {"a.Awake",      "a.OnEnable", "a.Start",   "a.Update", "a.LateUpdate",
                                       "a.Update",     "a.LateUpdate", "a.Update", "a.LateUpdate",
                                       "a.OnDisable", "a.OnDestroy"};
  EXPECT_EQ(events, expected);
}

// The hooks held back run when the scope closes. Awake then sees the new name, which shows that
// fields set inside the scope are in place by that time.
TEST_F(LifecycleTest, ConstructionScopeDefersAwakeUntilConfigured) {
  {
    ConstructionScope scope;
    Recorder* r = Make("a");
    r->tagName = "configured";
    EXPECT_TRUE(events.empty());
  }
  // Stops the test here if the log is short, as events[0] below would read past the end.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0], "configured.Awake");
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
  Recorder* r = Make("a");
  Ref<Recorder> ref(r);
  Destroy(&r->gameObject());
  EXPECT_TRUE(ref);  // still there for the rest of the frame
  EXPECT_TRUE(r->gameObject().IsDestroyRequested());
  Frames(1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(engine->objects.ObjectCount(), 0u);
}

// At 60 frames a second 0.5 s is 30 frames. The test looks after 29 and 31 and leaves out frame
// 30, where rounding of the summed time could tip it either way.
TEST_F(LifecycleTest, DelayedDestroyWaitsForScaledTime) {
  Ref<GameObject> go(GameObject::Create("a"));
  Destroy(go.Get(), 0.5f);
  Frames(29);
  EXPECT_TRUE(go);
  Frames(2);
  EXPECT_FALSE(go);
}

// The child's own flag stays set while its parent is off, which is how it comes back on with the
// parent without being activated itself. Parents are notified before children in both directions.
TEST_F(LifecycleTest, DeactivatingAParentDisablesTheWholeSubtree) {
  Recorder* parent = Make("p");
  Recorder* child = Make("c", &parent->transform());
  Frames(1);
  events.clear();
  parent->gameObject().SetActive(false);
  EXPECT_EQ(events, (std::vector<std::string>{"p.OnDisable", "c.OnDisable"}));
  EXPECT_FALSE(child->gameObject().ActiveInHierarchy());
  EXPECT_TRUE(child->gameObject().ActiveSelf());
  Frames(1);
  EXPECT_EQ(events.size(), 2u);  // no Update while inactive
  events.clear();
  parent->gameObject().SetActive(true);
  EXPECT_EQ(events, (std::vector<std::string>{"p.OnEnable", "c.OnEnable"}));
}

// A component added to an inactive object gets no hooks, Awake included, until the object is first
// activated.
TEST_F(LifecycleTest, ObjectCreatedInactiveAwakesOnFirstActivation) {
  GameObject* go = GameObject::Create("a");
  go->SetActive(false);
  go->AddComponent<Recorder>("a");
  Frames(1);
  EXPECT_TRUE(events.empty());
  go->SetActive(true);
  Frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

// No frame runs after the components are added, so these entries show that the hooks are called
// inside AddComponent and SetActive themselves. Awake comes once, OnEnable at each activation.
TEST_F(LifecycleTest, AComponentAddedAtRunTimeEnablesOnAnActiveObjectAndOnEveryReactivation) {
  GameObject* shown = GameObject::Create("shown");
  GameObject* hidden = GameObject::Create("hidden");
  hidden->SetActive(false);
  Frames(1);
  shown->AddComponent<Recorder>("s");
  hidden->AddComponent<Recorder>("h");
  EXPECT_EQ(events, (std::vector<std::string>{"s.Awake", "s.OnEnable"}));
  events.clear();
  for (int visit = 0; visit < 2; ++visit) {
    shown->SetActive(false);
    shown->SetActive(true);
  }
  hidden->SetActive(true);
  EXPECT_EQ(events, (std::vector<std::string>{"s.OnDisable", "s.OnEnable", "s.OnDisable", "s.OnEnable", "h.Awake",
                                              "h.OnEnable"}));
}

// Disabling before the first frame holds Start back without losing it: it runs once, after the
// component is enabled again.
TEST_F(LifecycleTest, DisabledComponentGetsNoStartUntilEnabled) {
  Recorder* r = Make("a");
  r->SetEnabled(false);
  Frames(2);
  EXPECT_EQ(events, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnDisable"}));
  r->SetEnabled(true);
  Frames(1);
  EXPECT_EQ(events.back(), "a.LateUpdate");
  EXPECT_EQ(std::count(events.begin(), events.end(), "a.Start"), 1);
}

// Creates an object while the engine is in the middle of destroying another. The new one has no
// such component, so the chain ends there.
class SelfDestroyer : public Component {
 public:
  void Update() override { Destroy(&gameObject()); }
  void OnDestroy() override { GameObject::Create("spawned-on-destroy"); }
};

TEST_F(LifecycleTest, DestroyingDuringUpdateAndCreatingInOnDestroyIsSafe) {
  GameObject::Create("a")->AddComponent<SelfDestroyer>();
  Frames(3);
  // The one object left is the spawned one.
  EXPECT_EQ(engine->objects.ObjectCount(), 1u);
}

TEST_F(LifecycleTest, TransformHierarchyKeepsWorldPoseOnReparent) {
  GameObject* parent = GameObject::Create("p");
  parent->transform().SetPosition({1, 2, 3});
  parent->transform().SetEulerAngles({0, 90, 0});
  parent->transform().SetLocalScale(vec3(2));
  GameObject* child = GameObject::Create("c");
  child->transform().SetPosition({5, 0, 0});
  child->transform().SetParent(&parent->transform(), true);
  EXPECT_NEAR(glm::distance(child->transform().Position(), vec3(5, 0, 0)), 0.0f, 1e-4f);
  parent->transform().SetPosition({0, 0, 0});
  // Only the parent's position changed, by (-1, -2, -3), so the child moves by the same amount
  // from (5, 0, 0), whatever the parent's rotation and scale.
  EXPECT_NEAR(glm::distance(child->transform().Position(), vec3(4, -2, -3)), 0.0f, 1e-4f);
  child->transform().SetParent(nullptr, false);
  EXPECT_EQ(child->transform().Parent(), nullptr);
  EXPECT_EQ(parent->transform().Find("c"), nullptr);
}

// Different angles can describe the same rotation, 300 and -60 degrees for one, so the rotations
// are compared and not the numbers. A quaternion and its negative are also the same rotation,
// hence the absolute value of the dot product.
TEST_F(LifecycleTest, EulerAnglesRoundTrip) {
  for (vec3 e : {vec3(10, 20, 30), vec3(0, 180, 0), vec3(300, 45, 200), vec3(89, 10, 0)}) {
    vec3 back = Math::EulerAngles(Math::Euler(e));
    quat a = Math::Euler(e), b = Math::Euler(back);
    EXPECT_NEAR(std::fabs(glm::dot(a, b)), 1.0f, 1e-4f) << e.x << "," << e.y << "," << e.z;
  }
}

}  // namespace
}  // namespace vindra
