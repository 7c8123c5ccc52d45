// The slicing toy played like a finger: a block glides in, holding brings the knife down and cuts a
// slice that curls with the blade and drops at the bottom, letting go raises the knife and the
// block glides on; sounds follow the settings; a block that glides away is replaced.
#include <gtest/gtest.h>

#include "support/ToyScenario.h"
#include "toys/Game_66/Game_66.h"

namespace vindra::test {
namespace {

constexpr float kKnifeRest = 3.95f;

class SlicingScenarioTest : public ToyScenario {
 protected:
  void SetUp() override {
    ToyScenario::SetUp();
    ASSERT_TRUE(Open(Game_66Toy()));
  }
  static const nlohmann::ordered_json& Controller(const nlohmann::ordered_json& dump) {
    return Fields(dump, "Knife", "AsmrSlicingController");
  }
  static float X(const nlohmann::ordered_json& object) { return object["position"][0]; }
  static float Y(const nlohmann::ordered_json& object) { return object["position"][1]; }
  static const nlohmann::ordered_json& Glider(const nlohmann::ordered_json& dump) {
    return Object(dump, Controller(dump)["_currentObjSlice"]);
  }
  static const nlohmann::ordered_json& CutOff(const nlohmann::ordered_json& dump) {
    return Object(dump, Controller(dump)["_slice"]);
  }
};

TEST_F(SlicingScenarioTest, AStrokeCutsASliceThatCurlsWithTheBladeAndDropsAtTheBottom) {
  Script("wait 2");
  const auto arrived = Dump();
  EXPECT_GT(X(Glider(arrived)), -2.5f) << "the block glides in towards the knife";
  Script("down 0.5 0.5\nwait 0.8");
  const auto mid = Dump();
  EXPECT_NEAR(X(Glider(mid)), X(Glider(arrived)), 0.02f) << "holding stops the glide";
  EXPECT_LT(Y(Object(mid, "Knife")), kKnifeRest - 1);
  EXPECT_TRUE(Controller(mid)["isSlice"]);
  EXPECT_TRUE(Controller(mid)["_inProgress"]);
  const auto& slice = CutOff(mid);
  ASSERT_FALSE(slice.is_null());
  EXPECT_TRUE(slice["body"]["kinematic"]);
  EXPECT_GT(slice["mesh"]["maxDisplacement"].get<float>(), 0.1f) << "the slice curls";
  const float pointY = slice["material"]["floats"]["_PointY"];
  EXPECT_GT(pointY, -0.1f);
  EXPECT_LT(pointY, 0.1f);
  EXPECT_NEAR(slice["material"]["floats"]["_PointX"].get<float>(), 1.95f, 1e-3f) << "the height of its centre";
  EXPECT_EQ(CountSounds(mid, "squish_loop"), 1u) << "the contacts after the first start the cutting loop";
  EXPECT_EQ(CountSounds(mid, "knife_slice"), 0u);

  Script("wait 1.2");
  const auto bottom = Dump();
  EXPECT_TRUE(Controller(bottom)["finishSlice"]);
  EXPECT_FALSE(CutOff(bottom)["body"]["kinematic"]) << "the slice drops";
  EXPECT_LT(CutOff(bottom)["material"]["floats"]["_PointY"].get<float>(), -0.09f) << "-0.1 at the lowest point";
  EXPECT_EQ(CountSounds(bottom, "knife_slice"), 1u);
  Script("wait 0.5");
  const auto held = Dump();
  EXPECT_EQ(Controller(held)["timeChange"], Controller(bottom)["timeChange"]) << "holding on after the finish";
  EXPECT_EQ(Y(Object(held, "Knife")), Y(Object(bottom, "Knife")));
  EXPECT_LT(Y(CutOff(held)), Y(CutOff(bottom)) - 0.5f) << "the slice is falling";

  Script("up\nwait 0.3");
  const auto released = Dump();
  EXPECT_NEAR(Y(Object(released, "Knife")), kKnifeRest, 1e-4f);
  EXPECT_FALSE(Controller(released)["isSlice"]);
  EXPECT_FALSE(Controller(released)["finishSlice"]);
  Script("wait 0.5");
  EXPECT_NEAR(X(Glider(Dump())) - X(Glider(released)), 0.3f, 0.02f) << "the block glides on to its next cut";
}

TEST_F(SlicingScenarioTest, AFingerHeldOnTheScreenCutsLikeTheMouse) {
  Script("wait 2\ntouch 0 began 0.4 0.6\nframes 1");
  for (int i = 0; i < 130; ++i) Script("touch 0 stationary 0.4 0.6\nframes 1");
  const auto bottom = Dump();
  EXPECT_TRUE(Controller(bottom)["finishSlice"]);
  ASSERT_FALSE(CutOff(bottom).is_null());
  EXPECT_FALSE(CutOff(bottom)["body"]["kinematic"]) << "the slice drops";
  Script("touch 0 ended 0.4 0.6\nwait 0.3");
  const auto released = Dump();
  EXPECT_NEAR(Y(Object(released, "Knife")), kKnifeRest, 1e-4f);
  EXPECT_FALSE(Controller(released)["isSlice"]);
}

TEST_F(SlicingScenarioTest, AQuickTapWithinOneFrameLetsTheBlockGlideOn) {
  Script("wait 2\ntouch 0 began 0.5 0.5\ntouch 0 ended 0.5 0.5\nframes 1");
  const float x = X(Glider(Dump()));
  Script("wait 0.5");
  EXPECT_NEAR(X(Glider(Dump())) - x, 0.3f, 0.02f);
}

TEST_F(SlicingScenarioTest, WithSoundOffTheLoopIsMutedAndTheClosingClipStaysSilent) {
  Script("wait 3\nclick btn_Sound\nframes 1\ndown 0.5 0.5\nwait 2.2\nup\nframes 1");
  const auto dump = Dump();
  EXPECT_TRUE(Controller(dump)["finishSlice"] || !Controller(dump)["isSlice"]) << "the stroke went to the bottom";
  EXPECT_EQ(CountSounds(dump, "knife_slice"), 0u);
  for (const auto& sound : dump["sounds"])
    if (sound["clip"] == "squish_loop") {
      EXPECT_TRUE(sound["muted"]);
    }
}

TEST_F(SlicingScenarioTest, ABlockThatGlidesOutOfTheBoxIsReplacedThreeSecondsLater) {
  Script("wait 11.5");
  const auto gone = Dump();
  EXPECT_GT(X(Glider(gone)), 2.4f) << "past the end of the board";
  const auto& dropped = Object(gone, "Block");
  ASSERT_TRUE(dropped.is_object()) << "the block left its glider at the board's end";
  EXPECT_FALSE(dropped["body"]["kinematic"]);
  EXPECT_LT(Y(dropped), -1.0f) << "and fell off instead of hanging in the air";
  Script("wait 1.5");
  const auto next = Dump();
  EXPECT_LT(X(Glider(next)), -2.0f) << "a new block at the start";
  size_t gliders = 0;
  for (const auto& object : next["objects"])
    if (Object(next, object["path"].get<std::string>() + "/Block").is_object()) ++gliders;
  EXPECT_EQ(gliders, 1u) << "the old block went";
}

TEST_F(SlicingScenarioTest, APressWhileTheKnifeRisesTakesTheKnifeAtOnce) {
  Script("wait 2\ndown 0.5 0.5\nwait 2.1\nup\nframes 3\ndown 0.5 0.5\nframes 6");
  const auto dump = Dump();
  const float timeChange = Controller(dump)["timeChange"];
  EXPECT_NEAR(timeChange, 5 / 60.0f * 0.55f, 1e-4f) << "the press frame, then five frames held";
  EXPECT_NEAR(Y(Object(dump, "Knife")), kKnifeRest - 4 * timeChange, 1e-3f) << "no rising tween pulls it back";
  EXPECT_FALSE(Controller(dump)["finishSlice"]);
}

}  // namespace
}  // namespace vindra::test
