// Running scripts: input timing, waits and time-outs, paths, snapshots and determinism.
#include <gtest/gtest.h>

#include "app/BuildList.h"
#include "engine/core/Objects.h"
#include "engine/headless/ObjectPaths.h"
#include "engine/headless/ScenarioRunner.h"
#include "support/EngineFixture.h"

namespace vindra {
namespace {

// Records what the pointer and touch list showed on every frame.
class InputProbe : public Component {
 public:
  // One entry for each Update: D, H and U for button 0 going down, held and going up, then t or m
  // (a touch made by the mouse) with the finger id for each touch. A plain "-" means no input, so
  // "DHt0" is a press on its first frame with finger 0 listed.
  std::vector<std::string> frames;
  void Update() override {
    std::string f;
    if (Input::GetMouseButtonDown(0)) f += "D";
    if (Input::GetMouseButton(0)) f += "H";
    if (Input::GetMouseButtonUp(0)) f += "U";
    for (int i = 0; i < Input::TouchCount(); ++i)
      f.append(Input::GetTouch(i).mouse ? "m" : "t").append(std::to_string(Input::GetTouch(i).fingerId));
    frames.push_back(f.empty() ? "-" : f);
  }
};

class ScenarioRunnerTest : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    probe = GameObject::Create("Probe")->AddComponent<InputProbe>();
  }
  // Parses the text and plays it to the end. The runner is kept in a member so that a test can
  // read its dump or error after the run.
  bool Run(const std::string& text, ScenarioRunner::Hooks hooks = {}) {
    std::string error;
    auto script = ParseScenarioScript(text, error);
    EXPECT_TRUE(script) << error;
    runner = std::make_unique<ScenarioRunner>(*engine, std::move(hooks));
    return runner->Run(*script);
  }
  InputProbe* probe = nullptr;
  std::unique_ptr<ScenarioRunner> runner;
};

TEST_F(ScenarioRunnerTest, TapIsOneHeldFrameThenTheReleaseOnTheNext) {
  // The tap takes the first frame itself; the release shows on the first of the two frames that
  // follow, and the second is idle.
  ASSERT_TRUE(Run("tap 0.5 0.5\nframes 2"));
  EXPECT_EQ(probe->frames, (std::vector<std::string>{"DHt0", "Ut0", "-"}));
  EXPECT_EQ(Input::MousePosition(), vec3(360, 640, 0));  // fractions from the top left to pixels
}

TEST_F(ScenarioRunnerTest, MouseTapIsTheSameTapGivenByTheMouse) {
  ASSERT_TRUE(Run("mousetap 0.5 0.5\nframes 1"));
  EXPECT_EQ(probe->frames, (std::vector<std::string>{"DHm0", "Um0"}));
}

TEST_F(ScenarioRunnerTest, DownAndUpWithNoFrameBetweenIsOneFramePress) {
  // Both edges reach the same frame, so D and U stand together without an H: the button is up
  // again by then, but the touch is still listed once.
  ASSERT_TRUE(Run("down 0.1 0.1\nup\nframes 1"));
  EXPECT_EQ(probe->frames, (std::vector<std::string>{"DUt0"}));
}

TEST_F(ScenarioRunnerTest, TouchDragMovesWhileLaterCommandsRun) {
  // The drag takes no frames from the script: all six come from the frames command. Finger 1 is
  // listed on the first five and gone on the sixth, and without a D or H it does not act as the
  // mouse button.
  ASSERT_TRUE(Run("touchdrag 1 0 0 1 1 0.05\nframes 6"));
  EXPECT_EQ(probe->frames, (std::vector<std::string>{"t1", "t1", "t1", "t1", "t1", "-"}));
  EXPECT_EQ(engine->time.frameCount, 6);
}

TEST_F(ScenarioRunnerTest, WaitLogTimesOutIntoTheDumpAndGoesOn) {
  // The wait gives up after 0.5 s, which is 30 frames, and the frames command adds one more to
  // make 31. A time-out is not a failure, so the run still returns true.
  ASSERT_TRUE(Run("waitlog \"never\" 0.5\nframes 1"));
  EXPECT_EQ(engine->time.frameCount, 31);
  auto dump = runner->Dump();
  ASSERT_EQ(dump["timeouts"].size(), 1u);
  EXPECT_EQ(dump["timeouts"][0]["line"], 1);
}

TEST_F(ScenarioRunnerTest, WaitLogSeesOnlyNewLines) {
  // Logged before the script starts, so the wait must not count it and runs into its time-out.
  Debug::Log("ready");
  ASSERT_TRUE(Run("waitlog ready 0.1"));
  EXPECT_EQ(runner->Dump()["timeouts"].size(), 1u);
}

TEST_F(ScenarioRunnerTest, ClickOfAPathThatNamesNoActiveObjectFails) {
  // Unlike a wait that times out, a path that finds nothing ends the run with false and leaves a
  // message in Error().
  EXPECT_FALSE(Run("click Nowhere/btn_Home"));
  EXPECT_NE(runner->Error().find("line 1: no active object at \"Nowhere/btn_Home\""), std::string::npos);
}

TEST_F(ScenarioRunnerTest, ClickTapsTheWidgetCentre) {
  ScenarioRunner::Hooks hooks;
  // The hook's answer is taken as screen pixels and reaches the pointer unchanged, with no turning
  // over of y as for the fractions of a tap.
  hooks.widgetCentre = [](GameObject&) { return std::optional<vec2>(vec2(100, 200)); };
  ASSERT_TRUE(Run("click Probe\nframes 1", hooks));
  EXPECT_EQ(probe->frames.front(), "DHt0");
  EXPECT_EQ(Input::MousePosition(), vec3(100, 200, 0));
}

TEST_F(ScenarioRunnerTest, PathsIndexSiblingsWithTheSameNameAndMatchUniqueSuffixes) {
  GameObject* board = GameObject::Create("Board");
  GameObject::Create("Cell", &board->transform());
  GameObject* second = GameObject::Create("Cell", &board->transform());
  GameObject::Create("Probe");  // a second root named like the first
  // The index counts siblings of the same name from zero, so the second Cell is Cell[1].
  EXPECT_EQ(PathOf(*second, engine->scenes), "Board/Cell[1]");
  std::string error;
  EXPECT_EQ(FindActiveByPath(engine->scenes, "Cell[1]", error), second);
  // Without an index, siblings of the same name are no conflict: the first one is taken.
  EXPECT_EQ(FindActiveByPath(engine->scenes, "Cell", error), &board->transform().GetChild(0)->gameObject());
  EXPECT_NE(FindActiveByPath(engine->scenes, "Probe[1]", error), nullptr);
  // These two share a name under different parents, so "Lid" alone fits both and finds nothing;
  // with its parent in front the path is unique again.
  GameObject::Create("Lid", &GameObject::Create("A")->transform());
  GameObject::Create("Lid", &GameObject::Create("B")->transform());
  EXPECT_EQ(FindActiveByPath(engine->scenes, "Lid", error), nullptr);
  EXPECT_NE(error.find("names 2 active objects"), std::string::npos);
  EXPECT_NE(FindActiveByPath(engine->scenes, "B/Lid", error), nullptr);
}

TEST_F(ScenarioRunnerTest, SnapshotKeepsTheMomentAndFieldsAreDumped) {
  ASSERT_TRUE(Run("frames 2\nsnapshot early\nframes 3"));
  auto dump = runner->Dump();
  // The snapshot holds frame 2 although three more frames run before the final dump, which shows
  // 5.
  EXPECT_EQ(dump["snapshots"]["early"]["frame"], 2);
  EXPECT_EQ(dump["frame"], 5);
  const auto& probeEntry = dump["objects"][0];
  EXPECT_EQ(probeEntry["path"], "Probe");
  EXPECT_EQ(probeEntry["components"][0], "InputProbe");
}

TEST_F(ScenarioRunnerTest, LogEntriesGiveEveryLineItsTimeAndLevel) {
  ASSERT_TRUE(Run("frames 3"));
  Debug::Log("counted");
  Debug::LogWarning("odd");
  Debug::LogError("broken");
  auto dump = runner->Dump();
  ASSERT_EQ(dump["logEntries"].size(), 3u);
  const std::vector<std::pair<std::string, std::string>> expected{{"info", "counted"}, {"warning", "odd"}, {"error", "broken"}};
  for (size_t i = 0; i < expected.size(); ++i) {
    const auto& entry = dump["logEntries"][i];
    EXPECT_EQ(entry["level"], expected[i].first);
    EXPECT_EQ(entry["text"], expected[i].second);
    EXPECT_EQ(dump["log"][i], expected[i].second);
    // All three lines were logged after the third frame, so they share one time, 3/60 = 0.05 s.
    EXPECT_NEAR(entry["time"].get<double>(), 3 / 60.0, 1e-6);
  }
}

}  // namespace
}  // namespace vindra
