// The slicing toy played like a finger: a block glides in, holding brings the knife down and cuts a
// slice that curls with the blade and drops at the bottom, letting go raises the knife and the
// block glides on; sounds follow the settings; a block that glides away tips off the board and is
// replaced; the slices keep on the plate and in view.
#include <gtest/gtest.h>

#include "SliceFraming.h"
#include "engine/core/Objects.h"
#include "support/ToyScenario.h"
#include "toys/Game_66/Game_66.h"
#include "toys/Game_66/SliceCurl.h"

namespace vindra::test {
namespace {

// Height of the knife between strokes. A lifted knife must be back here to within 1e-4, and the
// strokes are measured downwards from it.
constexpr float kKnifeRest = 3.95f;

class SlicingScenarioTest : public ToyScenario {
 protected:
  void SetUp() override {
    ToyScenario::SetUp();
    ASSERT_TRUE(Open(Game_66Toy()));
  }
  // The result is a reference into the dump, so the dump has to outlive it: a bare Dump() as the
  // argument is good only within one expression, and the tests name a dump when they need it
  // longer.
  static const nlohmann::ordered_json& Controller(const nlohmann::ordered_json& dump) {
    return Fields(dump, "Knife", "AsmrSlicingController");
  }
  static float X(const nlohmann::ordered_json& object) { return object["position"][0]; }
  static float Y(const nlohmann::ordered_json& object) { return object["position"][1]; }
  // The controller's field holds the glider's path, which is looked up in the same dump, so after
  // a block is replaced this follows the new one.
  static const nlohmann::ordered_json& Glider(const nlohmann::ordered_json& dump) {
    return Object(dump, Controller(dump)["_currentObjSlice"]);
  }
  // The blocks and slices of the knife's station (the katana's is far behind the camera).
  static std::vector<const GameObject*> KnifePieces() {
    std::vector<const GameObject*> pieces;
    // The uncut block carries a SliceCurl as well as its slices. The list is gathered anew after
    // each Script, as pieces can go away while frames run.
    for (const SliceCurl* piece : FindObjectsOfType<SliceCurl>())
      if (piece->transform().Position().z > -40) pieces.push_back(&piece->gameObject());
    return pieces;
  }
  // Null until a slice has been cut, so tests assert on it before reading its body or material.
  static const nlohmann::ordered_json& CutOff(const nlohmann::ordered_json& dump) {
    return Object(dump, Controller(dump)["_slice"]);
  }
};

TEST_F(SlicingScenarioTest, AStrokeCutsASliceThatCurlsWithTheBladeAndDropsAtTheBottom) {
  Script("wait 2");
  const auto arrived = Dump();
  EXPECT_GT(X(Glider(arrived)), -2.5f) << "the block glides in towards the knife";
  // By the rates checked in the last test, 0.8 s held moves timeChange to 0.8 * 0.55 = 0.44 and
  // the knife 4 * 0.44 = 1.76 down, well past the 1 asked for below.
  Script("down 0.5 0.5\nwait 0.8");
  const auto mid = Dump();
  // The block glides 0.6 a second, so 0.8 s of gliding would show as 0.48; 0.02 leaves room for
  // only two frames of it.
  EXPECT_NEAR(X(Glider(mid)), X(Glider(arrived)), 0.02f) << "holding stops the glide";
  EXPECT_LT(Y(Object(mid, "Knife")), kKnifeRest - 1);
  EXPECT_TRUE(Controller(mid)["isSlice"]);
  EXPECT_TRUE(Controller(mid)["_inProgress"]);
  const auto& slice = CutOff(mid);
  ASSERT_FALSE(slice.is_null());
  // Still kinematic, so gravity can't take the slice before the blade has finished with it.
  EXPECT_TRUE(slice["body"]["kinematic"]);
  EXPECT_GT(slice["mesh"]["maxDisplacement"].get<float>(), 0.1f) << "the slice curls";
  const float pointY = slice["material"]["floats"]["_PointY"];
  EXPECT_GT(pointY, -0.1f);
  EXPECT_LT(pointY, 0.1f);
  EXPECT_NEAR(slice["material"]["floats"]["_PointX"].get<float>(), 1.95f, 1e-3f) << "the height of its centre";
  EXPECT_EQ(CountSounds(mid, "squish_loop"), 1u) << "the contacts after the first start the cutting loop";
  // The closing clip belongs to the end of the stroke, so it must not be heard yet.
  EXPECT_EQ(CountSounds(mid, "knife_slice"), 0u);

  Script("wait 1.2");
  const auto bottom = Dump();
  EXPECT_TRUE(Controller(bottom)["finishSlice"]);
  EXPECT_FALSE(CutOff(bottom)["body"]["kinematic"]) << "the slice drops";
  EXPECT_LT(CutOff(bottom)["material"]["floats"]["_PointY"].get<float>(), -0.09f) << "-0.1 at the lowest point";
  EXPECT_EQ(CountSounds(bottom, "knife_slice"), 1u);
  Script("wait 0.5");
  const auto held = Dump();
  // Compared without tolerance: once the stroke has finished, nothing may advance it, and one more
  // frame would already add 0.55 / 60, about 0.009.
  EXPECT_EQ(Controller(held)["timeChange"], Controller(bottom)["timeChange"]) << "holding on after the finish";
  EXPECT_EQ(Y(Object(held, "Knife")), Y(Object(bottom, "Knife")));
  EXPECT_LT(Y(CutOff(held)), Y(CutOff(bottom)) - 0.5f) << "the slice is falling";

  Script("up\nwait 0.3");
  const auto released = Dump();
  EXPECT_NEAR(Y(Object(released, "Knife")), kKnifeRest, 1e-4f);
  EXPECT_FALSE(Controller(released)["isSlice"]);
  EXPECT_FALSE(Controller(released)["finishSlice"]);
  Script("wait 0.5");
  // 0.3 in half a second is the glide's 0.6 a second; the tolerance is two frames of 0.01.
  EXPECT_NEAR(X(Glider(Dump())) - X(Glider(released)), 0.3f, 0.02f) << "the block glides on to its next cut";
}

TEST_F(SlicingScenarioTest, AFingerHeldOnTheScreenCutsLikeTheMouse) {
  Script("wait 2\ntouch 0 began 0.4 0.6\nframes 1");
  // A touch is reported afresh for each frame, as a device does. 131 frames at 60 a second are
  // about 2.2 s, longer than the 2 s in which the mouse stroke reaches the bottom.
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
  // Both events arrive before the one frame runs, so press and release fall together. If the press
  // were kept and the release lost, the block would stay stopped.
  Script("wait 2\ntouch 0 began 0.5 0.5\ntouch 0 ended 0.5 0.5\nframes 1");
  const float x = X(Glider(Dump()));
  Script("wait 0.5");
  EXPECT_NEAR(X(Glider(Dump())) - x, 0.3f, 0.02f);
}

TEST_F(SlicingScenarioTest, WithSoundOffTheLoopIsMutedAndTheClosingClipStaysSilent) {
  Script("wait 3\nclick btn_Sound\nframes 1\ndown 0.5 0.5\nwait 2.2\nup\nframes 1");
  const auto dump = Dump();
  // One frame after the lift the stroke's flags may already be cleared, so either state is
  // accepted.
  EXPECT_TRUE(Controller(dump)["finishSlice"] || !Controller(dump)["isSlice"]) << "the stroke went to the bottom";
  EXPECT_EQ(CountSounds(dump, "knife_slice"), 0u);
  // The loop may still be listed while the sound is off, so its muted flag is checked, whereas the
  // closing clip must not be listed at all.
  for (const auto& sound : dump["sounds"])
    if (sound["clip"] == "squish_loop") {
      EXPECT_TRUE(sound["muted"]);
    }
}

TEST_F(SlicingScenarioTest, ABlockThatGlidesPastTheBoardsEndTipsOffAndIsReplacedThreeSecondsLater) {
  nlohmann::ordered_json tipping = Dump();
  // Stepped frame by frame to catch the moment of release: until then the block is a child of its
  // glider, afterwards it is found at the root as "Block". 300 frames, 5 s, bound the search.
  for (int frame = 0; frame < 300 && !Object(tipping, "Block").is_object(); ++frame) {
    Script("frames 1");
    tipping = Dump();
    const auto& held = Object(tipping, Controller(tipping)["_currentObjSlice"].get<std::string>() + "/Block");
    if (held.is_object()) {
      ASSERT_LE(X(held), kBoardEnd + 0.02f) << "its middle is over the board while it glides";
    }
  }
  const auto& dropped = Object(tipping, "Block");
  ASSERT_TRUE(dropped.is_object()) << "the block left its glider at the board's end";
  EXPECT_FALSE(dropped["body"]["kinematic"]);
  Script("wait 0.4");
  const auto later = Dump();
  const auto& over = Object(later, "Block");
  // The block keeps at least half of the glide's 0.6 a second when physics takes over.
  EXPECT_GT(over["body"]["velocity"][0].get<float>(), 0.3f) << "it goes on over the edge";
  EXPECT_LT(over["rotation"][2].get<float>(), 355.0f) << "and tips, instead of hanging in the air";
  Script("wait 0.6");
  EXPECT_TRUE(Object(Dump(), "Block").is_null()) << "it shrank away as it fell";
  // 0.4 + 0.6 + 2.5 = 3.5 s since the block tipped: the three seconds until its replacement and
  // half a second over.
  Script("wait 2.5");
  const auto next = Dump();
  EXPECT_LT(X(Glider(next)), -1.5f) << "a new block at the start, three seconds after";
  size_t gliders = 0;
  for (const auto& object : next["objects"]) {
    const std::string path = object["path"];
    // A glider is known by its Block child. rfind from position 0 matches only at the start of the
    // path, so it works as a prefix test.
    if (path.rfind("Box/", 0) != 0 && Object(next, path + "/Block").is_object()) ++gliders;  // not the katana's
  }
  EXPECT_EQ(gliders, 1u) << "the old block went";
}

TEST_F(SlicingScenarioTest, AfterManyCutsTheBlockAndEverySliceStayInViewAndTheSlicesOnThePlate) {
  for (int stroke = 0; stroke < 10; ++stroke) {
    // Each round glides 0.8 s to a fresh cut, then holds 2.2 s so that the stroke reaches the
    // bottom before the lift.
    Script("wait 0.8\ndown 0.5 0.5\nwait 2.2\nup");
    for (const GameObject* piece : KnifePieces())
      if (!piece->tag.empty()) {
        EXPECT_TRUE(InView(*piece)) << stroke;  // not one shrinking away
      }
  }
  Script("wait 3");
  size_t onPlate = 0;
  for (const GameObject* piece : KnifePieces()) {
    const GameObject& object = *piece;
    if (object.tag.empty()) continue;  // shrinking away
    EXPECT_TRUE(InView(object));
    // A parent marks the uncut block; slices already cut have none, and only those have to lie on
    // the plate.
    if (object.transform().Parent()) continue;  // the block on its glider
    EXPECT_TRUE(OnPlate(object, kKnifePlate));
    ++onPlate;
  }
  EXPECT_GE(onPlate, 2u);
  EXPECT_LE(onPlate, 4u) << "the tray keeps three, and the newest may still be on its way down";
}

TEST_F(SlicingScenarioTest, APressWhileTheKnifeRisesTakesTheKnifeAtOnce) {
  // The second press comes three frames into the knife's rise, before it is back at rest.
  Script("wait 2\ndown 0.5 0.5\nwait 2.1\nup\nframes 3\ndown 0.5 0.5\nframes 6");
  const auto dump = Dump();
  const float timeChange = Controller(dump)["timeChange"];
  // 5 / 60 * 0.55 is about 0.0458, which puts the knife 4 * 0.0458 = 0.183 below rest, at about
  // 3.767. A rising tween left running would move it off that height.
  EXPECT_NEAR(timeChange, 5 / 60.0f * 0.55f, 1e-4f) << "the press frame, then five frames held";
  EXPECT_NEAR(Y(Object(dump, "Knife")), kKnifeRest - 4 * timeChange, 1e-3f) << "no rising tween pulls it back";
  EXPECT_FALSE(Controller(dump)["finishSlice"]);
}

}  // namespace
}  // namespace vindra::test
