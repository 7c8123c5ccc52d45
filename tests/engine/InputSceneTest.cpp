// Input frames and phases, scene loading in replace mode, persistent objects and the random source.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <vector>

#include "engine/core/Objects.h"
#include "support/EngineFixture.h"

namespace vindra {
namespace {

// Steps the engine one frame at a time and checks what a component would read from the static
// Input calls, the scene manager and the random source. Input tests queue raw touch events, run a
// frame so that the engine takes them in, then look at pointer edges, touch phases and positions.
// The scene tests register scenes as builder functions and tell which one is live by the marker
// component its builder creates. The random tests need no engine: they run two sources from one
// seed side by side, so both must make the same draws in the same order.
class Marker : public Component {
 public:
  int starts = 0;
  void Start() override { ++starts; }
};

class InputSceneTest : public test::EngineFixture {
 protected:
  // Only queues the event; nothing shows in Input until the next Frames call. Calls made between
  // two frames land in the same frame, in the order queued.
  void QueueTouch(int id, TouchPhase phase, vec2 p) {
    InputEvent e;
    e.touchId = id;
    e.phase = phase;
    e.position = p;
    engine->input.Queue(e);
  }
  // The button state as one frame sees it, compared as a whole so that a stray edge fails the test
  // along with a missing one. The order is down, held, up.
  struct PointerFrame {
    bool down, held, up;
    bool operator==(const PointerFrame&) const = default;
  };
  PointerFrame Pointer() const {
    return {Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0)};
  }
};

// The down edge lasts one frame. Held is true from the press frame up to, but not including, the
// release frame, where up takes its place.
TEST_F(InputSceneTest, PointerWentDownHeldAndReleasedOnTheRightFrames) {
  QueueTouch(0, TouchPhase::Began, {10, 20});
  Frames(1);
  EXPECT_EQ(Pointer(), (PointerFrame{true, true, false}));
  EXPECT_EQ(Input::MousePosition(), vec3(10, 20, 0));
  Frames(1);
  EXPECT_EQ(Pointer(), (PointerFrame{false, true, false}));
  QueueTouch(0, TouchPhase::Ended, {10, 20});
  Frames(1);
  EXPECT_EQ(Pointer(), (PointerFrame{false, false, true}));
  Frames(1);
  EXPECT_EQ(Pointer(), (PointerFrame{false, false, false}));
}

// Held tells the state at the end of the frame, while down and up tell what happened during it. A
// tap shorter than a frame therefore shows both edges, and code that polls held alone would miss
// it.
TEST_F(InputSceneTest, PressAndReleaseInOneFrameIsDownAndUpButNeverHeld) {
  QueueTouch(0, TouchPhase::Began, {1, 1});
  QueueTouch(0, TouchPhase::Ended, {1, 1});
  Frames(1);
  EXPECT_EQ(Pointer(), (PointerFrame{true, false, true}));
}

// A finger without an event in a frame turns Stationary. A lifted one stays in the list for one
// frame as Ended, so its lift can be seen, and is gone in the next.
TEST_F(InputSceneTest, TouchPhasesAndOnlyFingerZeroDrivesThePointer) {
  QueueTouch(1, TouchPhase::Began, {5, 5});
  Frames(1);
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(Input::GetTouch(0).BeganOrMoved());
  EXPECT_FALSE(Input::GetMouseButton(0));
  Frames(1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_FALSE(Input::GetTouch(0).BeganOrMoved());
  QueueTouch(1, TouchPhase::Moved, {8, 9});
  Frames(1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_TRUE(Input::GetTouch(0).BeganOrMoved());
  // Moved from (5, 5) to (8, 9), hence (3, 4).
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, vec2(3, 4));
  QueueTouch(1, TouchPhase::Ended, {8, 9});
  Frames(1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_FALSE(Input::GetTouch(0).BeganOrMoved());
  Frames(1);
  EXPECT_EQ(Input::TouchCount(), 0);
}

// Withholding cuts the touches off from Input while the engine goes on tracking the fingers, which
// is why PointerHeld still answers true here.
TEST_F(InputSceneTest, WithheldInputEndsTheToysStrokeAndHidesFingersUntilTheyPressAgain) {
  QueueTouch(0, TouchPhase::Began, {10, 20});
  QueueTouch(1, TouchPhase::Began, {30, 40});
  Frames(1);
  engine->input.SetWithheld(true);
  Frames(1);
  EXPECT_EQ(Pointer(), (PointerFrame{false, false, true})) << "the stroke ends as a release";
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Canceled);
  EXPECT_TRUE(engine->input.PointerHeld()) << "widgets still see the finger";
  Frames(1);
  EXPECT_EQ(Pointer(), (PointerFrame{false, false, false}));
  EXPECT_EQ(Input::TouchCount(), 0);

  // Under the cover finger 0 lifts and finger 2 goes down, while finger 1 stays down from before.
  // Both events must be tracked though neither is shown, or the hidden state would be wrong once
  // input is let through again.
  QueueTouch(0, TouchPhase::Ended, {10, 20});
  QueueTouch(2, TouchPhase::Began, {50, 60});
  Frames(1);
  EXPECT_EQ(Input::TouchCount(), 0);
  engine->input.SetWithheld(false);
  Frames(1);
  EXPECT_EQ(Input::TouchCount(), 0) << "fingers that went down under the cover stay hidden";
  // Finger 1 was already cancelled for the toys, so showing its real lift would end the same touch
  // twice.
  QueueTouch(2, TouchPhase::Ended, {50, 60});
  QueueTouch(1, TouchPhase::Ended, {30, 40});
  Frames(1);
  EXPECT_EQ(Input::TouchCount(), 0) << "and so do their lifts";
  QueueTouch(0, TouchPhase::Began, {70, 80});
  Frames(1);
  EXPECT_EQ(Pointer(), (PointerFrame{true, true, false})) << "a fresh press reaches the toys";
  EXPECT_EQ(Input::TouchCount(), 1);
}

// One frame can hold the end of one stroke and the start of the next. The mouse position has by
// then moved on to the new press at (300, 400), so the old stroke's end at (15, 25) has to be read
// from ReleasePosition.
TEST_F(InputSceneTest, AReleaseAndANewPressInOneFrameKeepWhereTheReleaseWas) {
  QueueTouch(0, TouchPhase::Began, {10, 20});
  Frames(1);
  QueueTouch(0, TouchPhase::Ended, {15, 25});
  QueueTouch(0, TouchPhase::Began, {300, 400});
  Frames(1);
  EXPECT_EQ(Pointer(), (PointerFrame{true, true, true}));
  EXPECT_TRUE(Input::ReleasedAndPressedAgain(0));
  EXPECT_EQ(Input::ReleasePosition(), vec3(15, 25, 0));
  EXPECT_EQ(Input::MousePosition(), vec3(300, 400, 0));
  // The finger is still down from the second press, so these three events read up, down, up.
  QueueTouch(0, TouchPhase::Ended, {300, 400});
  QueueTouch(0, TouchPhase::Began, {5, 5});
  QueueTouch(0, TouchPhase::Ended, {6, 6});
  Frames(1);
  EXPECT_FALSE(Input::ReleasedAndPressedAgain(0)) << "ends released: the last press was a tap in this frame";
}

TEST_F(InputSceneTest, FingersStayNearTheScreenAndTiltStaysInTheSensorsRange) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  QueueTouch(0, TouchPhase::Began, {100, 200});
  Frames(1);
  // The cases run in order on one held finger, and an axis that is not a number keeps its last
  // value. The fourth case expects x = -700 because the third left it there, so reordering the
  // table breaks it. The limits are -4 * 720 = -2880 to 5 * 720 = 3600 across and -5120 to 6400
  // up.
  struct Case {
    vec2 given, seen;
  };
  // Up to four screens beyond each edge of 720x1280 pixels.
  for (Case c : {Case{{-1e30f, 640}, {-2880, 640}}, Case{{1e30f, 2000}, {3600, 2000}}, Case{{-700, 1e30f}, {-700, 6400}},
                 Case{{nan, 50}, {-700, 50}}, Case{{inf, -inf}, {3600, -5120}}, Case{{nan, nan}, {3600, -5120}}}) {
    QueueTouch(0, TouchPhase::Moved, c.given);
    Frames(1);
    EXPECT_EQ(Input::MousePosition(), vec3(c.seen, 0)) << c.given.x << " " << c.given.y;
    EXPECT_TRUE(std::isfinite(Input::GetTouch(0).deltaPosition.x));
  }
  InputEvent tilt;
  tilt.kind = InputEvent::Kind::Acceleration;
  tilt.acceleration = {1e30f, -1e30f, 0.5f};
  engine->input.Queue(tilt);
  Frames(1);
  EXPECT_EQ(Input::Acceleration(), vec3(16, -16, 0.5f));
  // The reading is dropped whole, not axis by axis: y and z are valid zeros here, yet -16 and 0.5
  // remain.
  tilt.acceleration = {nan, 0, 0};
  engine->input.Queue(tilt);
  Frames(1);
  EXPECT_EQ(Input::Acceleration(), vec3(16, -16, 0.5f));  // a reading that is not a number is dropped
}

// The position in the build list is the scene's build index, so "second" can be loaded by name and
// still report index 1.
TEST_F(InputSceneTest, AsyncLoadReplacesScenesAndKeepsPersistentObjects) {
  engine->scenes.SetBuildList({{"first", [](Scene&) { GameObject::Create("in-first")->AddComponent<Marker>(); }},
                               {"second", [](Scene&) { GameObject::Create("in-second")->AddComponent<Marker>(); }}});
  engine->scenes.LoadScene(0);
  GameObject* keeper = GameObject::Create("keeper");
  DontDestroyOnLoad(keeper);
  // A Ref turns false once its object is destroyed, so it can be tested after the load, where a
  // raw pointer would dangle.
  Ref<Marker> first(FindObjectOfType<Marker>());
  auto op = engine->scenes.LoadSceneAsync("second");
  EXPECT_FALSE(op->isDone);
  Frames(1);
  EXPECT_TRUE(op->isDone);
  EXPECT_FALSE(first);
  EXPECT_EQ(engine->scenes.ActiveScene().Name(), "second");
  EXPECT_EQ(engine->scenes.ActiveScene().BuildIndex(), 1);
  Marker* second = FindObjectOfType<Marker>();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->gameObject().name, "in-second");
  EXPECT_EQ(second->starts, 1);  // started on the load frame, before its first Update
  EXPECT_EQ(keeper->scene(), &engine->scenes.PersistentScene());
}

// The operation stays not done and the log line is the only sign checked for, so a caller that
// waits on isDone for a misspelt name keeps waiting.
TEST_F(InputSceneTest, LoadingAnUnknownSceneNeverCompletes) {
  engine->scenes.SetBuildList({{"only", nullptr}});
  auto op = engine->scenes.LoadSceneAsync("missing");
  Frames(3);
  EXPECT_FALSE(op->isDone);
  EXPECT_TRUE(Logged("'missing' couldn't be loaded"));
}

// Passing true widens the search to inactive objects.
TEST_F(InputSceneTest, FindObjectOfTypeSkipsInactiveObjects) {
  GameObject* a = GameObject::Create("a");
  a->AddComponent<Marker>();
  a->SetActive(false);
  EXPECT_EQ(FindObjectOfType<Marker>(), nullptr);
  EXPECT_NE(FindObjectOfType<Marker>(true), nullptr);
}

TEST(RandomSourceTest, RangesFollowTheirBoundsAndSeedsRepeat) {
  RandomSource a(42), b(42);
  bool sawMin = false, sawMaxMinusOne = false;
  for (int i = 0; i < 2000; ++i) {
    int v = a.Range(3, 7);
    EXPECT_EQ(v, b.Range(3, 7));
    EXPECT_GE(v, 3);
    EXPECT_LT(v, 7);  // max is excluded
    sawMin |= v == 3;
    sawMaxMinusOne |= v == 6;
    float f = a.Range(-1.0f, 1.0f);
    // The result is thrown away; the draw keeps b in step with a, so that the next integer
    // comparison is between matching draws.
    b.Range(-1.0f, 1.0f);
    EXPECT_GE(f, -1.0f);
    EXPECT_LE(f, 1.0f);
  }
  EXPECT_TRUE(sawMin && sawMaxMinusOne);
  // With equal bounds the integer range would be empty, as max is excluded; the bound itself comes
  // back instead.
  EXPECT_EQ(a.Range(5, 5), 5);
  EXPECT_EQ(a.Range(2.0f, 2.0f), 2.0f);
}

// Each of the six spots should come first in about 6000 / 6 = 1000 deals. The seed is fixed, so
// the counts are the same on every run.
TEST(RandomSourceTest, DrawsWithoutRepeatsAreDistinctUniformAndStopWhenThePoolRunsOut) {
  const std::vector<int> spots{0, 1, 2, 3, 4, 5};
  RandomSource source(7), again(7);
  std::vector<int> firstDrawn(spots.size(), 0);
  for (int deal = 0; deal < 6000; ++deal) {
    const std::vector<int> drawn = source.DrawWithoutRepeats(spots, 4);
    ASSERT_EQ(drawn, again.DrawWithoutRepeats(spots, 4));
    ASSERT_EQ(drawn.size(), 4u);
    ASSERT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), 4u);
    // The spots are the numbers 0 to 5, so a drawn value serves directly as the index of its
    // counter.
    ++firstDrawn[static_cast<size_t>(drawn[0])];
  }
  for (int count : firstDrawn) EXPECT_NEAR(count, 1000, 120);  // about five standard deviations
  // Asking for 10 out of 6 gives the whole pool once, in random order, hence the sort before
  // comparing.
  std::vector<int> all = source.DrawWithoutRepeats(spots, 10);
  std::sort(all.begin(), all.end());
  EXPECT_EQ(all, spots);
  EXPECT_TRUE(source.DrawWithoutRepeats(std::vector<int>{}, 3).empty());
}

}  // namespace
}  // namespace vindra
