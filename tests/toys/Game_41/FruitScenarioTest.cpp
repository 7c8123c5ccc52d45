// The fruit toy played like a finger: holding chops slice after slice with a chop each, the knife
// and camera stepping along; the last slice counts the fruit with its chime and a haptic, and a new
// fruit is ready about a second later; a finger on an overlay button chops nothing.
#include <gtest/gtest.h>

#include "support/ToyScenario.h"
#include "toys/Game_41/Game_41.h"

namespace vindra::test {
namespace {

// Plays the fruit toy through touch scripts and reads the results from JSON dumps, each a snapshot
// of one moment. The helpers find the controller's fields and follow its fruit path to the current
// fruit. That path has to be read from the same dump as the fruit, because a finished fruit is
// replaced by another object. Sound and haptic counts run from the start of the test, so later
// totals include earlier chops.
class FruitScenarioTest : public ToyScenario {
 protected:
  void SetUp() override {
    ToyScenario::SetUp();
    ASSERT_TRUE(Open(Game_41Toy()));
  }
  static const nlohmann::ordered_json& Knife(const nlohmann::ordered_json& dump) {
    return Fields(dump, "KnifeController", "KnifeController");
  }
  static std::string FruitPath(const nlohmann::ordered_json& dump) { return Knife(dump)["nowFruit"]; }
  static int SliceCount(const nlohmann::ordered_json& dump) {
    return static_cast<int>(Fields(dump, FruitPath(dump), "Fruit")["pieceTran"].size());
  }
  static std::string Counter(const nlohmann::ordered_json& dump) {
    return Fields(dump, "CounterCanvas/CounterGroup/Counter/_numberText", "Text")["text"];
  }
  static float Z(const nlohmann::ordered_json& object) { return object["position"][2]; }
};

TEST_F(FruitScenarioTest, HoldingChopsSliceBySliceUntilTheFruitIsCountedAndANewOneIsReady) {
  const auto start = Dump();
  EXPECT_EQ(Counter(start), "0") << "the counter shows 0 from the start";
  const std::string first = FruitPath(start);
  const int slices = SliceCount(start);
  ASSERT_GE(slices, 2);
  const float cameraZ = Z(Object(start, "Main Camera"));

  Script("down 0.5 0.6\nwait 0.5");
  const auto chopping = Dump();
  const size_t chops = CountSounds(chopping, "fruit_chop");
  EXPECT_GE(chops, 1u);
  EXPECT_FALSE(Object(chopping, first + "/Slice_0")["body"]["kinematic"]) << "the first slice fell away";
  EXPECT_TRUE(Object(chopping, first + "/Slice_" + std::to_string(slices - 1))["body"]["kinematic"]);
  const float stepped = Z(Object(chopping, "Main Camera")) - cameraZ;
  // Steps are 0.4 long. The added 0.01 keeps a value just short of a multiple from wrapping:
  // 0.7999 becomes 0.8099, which leaves 0.0099, where without it the remainder would be 0.3999.
  EXPECT_NEAR(std::fmod(stepped + 0.01f, 0.4f), 0.01f, 0.011f) << "the camera moved on by whole slices";
  // No movement at all would pass the remainder check as well, so at least one step is demanded
  // here.
  EXPECT_GT(stepped, 0.3f);

  // About 0.23 s a chop; well past the last one, and the change that follows.
  Script("wait " + std::to_string(0.25f * slices));
  const auto finished = Dump();
  // An exact count also shows that the finger, still down, has not begun on the next fruit: ten
  // slices give nine chops.
  EXPECT_EQ(CountSounds(finished, "fruit_chop"), static_cast<size_t>(slices - 1))
      << "one chop sound for every slice but the last";
  EXPECT_EQ(CountSounds(finished, "fruit_done"), 1u);
  EXPECT_EQ(CountHaptics(finished, "medium_impact"), 1u);
  EXPECT_EQ(Knife(finished)["number"], 1);
  EXPECT_EQ(Counter(finished), "1");
  EXPECT_NE(FruitPath(finished), first);

  // The finger lifts before the new fruit is ready, which is why that fruit is still uncut at the
  // end.
  Script("up\nwait 1.1");
  const auto ready = Dump();
  EXPECT_FALSE(Knife(ready)["isDone"]);
  EXPECT_FALSE(Knife(ready)["isSlice"]);
  EXPECT_TRUE(Object(ready, first).is_null()) << "the finished fruit slid out and went";
  EXPECT_NEAR(Z(Object(ready, "Main Camera")), cameraZ, 1e-4f) << "the camera is back at the start";
  EXPECT_EQ(Fields(ready, FruitPath(ready), "Fruit")["nowNumber"], 0);
}

TEST_F(FruitScenarioTest, ATapChopsOneSliceAndOnlyHoldingChopsOn) {
  // A second would be time for four chops at about 0.23 s each, so a single one shows that the
  // chopping stopped with the tap.
  Script("tap 0.5 0.6\nwait 1");
  const auto dump = Dump();
  EXPECT_EQ(CountSounds(dump, "fruit_chop"), 1u);
  EXPECT_EQ(Fields(dump, FruitPath(dump), "Fruit")["nowNumber"], 1);
}

TEST_F(FruitScenarioTest, AFingerHeldOnAnOverlayButtonChopsNothing) {
  Script("touch 0 began 0.1 0.058\nwait 1\ntouch 0 cancelled 0.1 0.058\nframes 2");
  const auto dump = Dump();
  EXPECT_EQ(CountSounds(dump, "fruit_chop"), 0u);
  EXPECT_EQ(Fields(dump, FruitPath(dump), "Fruit")["nowNumber"], 0);
  EXPECT_FALSE(Knife(dump)["isSlice"]);
}

TEST_F(FruitScenarioTest, WithSoundAndVibrationOffAFinishedFruitIsSilentAndStill) {
  Script("click btn_Sound\nframes 1\nclick btn_Vibration\nframes 1\ndown 0.5 0.6\nwait 3.5\nup\nframes 1");
  const auto dump = Dump();
  // Proves that a fruit was really finished; otherwise the zero counts below would also hold if
  // nothing had happened.
  EXPECT_GE(Knife(dump)["number"].get<int>(), 1);
  EXPECT_EQ(CountSounds(dump, "fruit_chop"), 0u);
  EXPECT_EQ(CountSounds(dump, "fruit_done"), 0u);
  EXPECT_EQ(CountHaptics(dump, "medium_impact"), 0u);
}

}  // namespace
}  // namespace vindra::test
