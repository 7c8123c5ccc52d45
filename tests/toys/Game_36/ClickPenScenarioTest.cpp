// The click pen played like a finger: clicks down and up with their counter, taps during a move,
// one-frame taps, the overlay, a killed move, and the settings.
#include <gtest/gtest.h>

#include "data/GameSettingMgr.h"
#include "engine/core/Objects.h"
#include "engine/tween/Tweens.h"
#include "support/ScreenShapes.h"
#include "support/ToyScenario.h"
#include "toys/Game_36/Game_36.h"
#include "toys/Game_36/PenControl.h"

namespace vindra {
namespace {

using nlohmann::ordered_json;

// Every check reads a JSON dump of the scene taken after the script has run, so a test steps first
// and dumps afterwards. The helpers take the dump as an argument, which lets several checks look
// at the same moment.
class ClickPenScenario : public test::ToyScenario {
 protected:
  void SetUp() override {
    ToyScenario::SetUp();
    ASSERT_TRUE(Open(Game_36Toy()));
    Script("wait 4");  // until the app's splash cover has lifted
  }

  // Returns a reference, so a result taken from a temporary Dump() must be used within the same
  // expression, as the isChange checks do.
  static const ordered_json& Pen(const ordered_json& dump) { return Fields(dump, "Plunger", "PenControl"); }
  static std::string Counter(const ordered_json& dump) {
    return Fields(dump, "PenCounter/CounterBadge/txt_Number", "Text")["text"].get<std::string>();
  }
  // The tests compare this height with kUp.y and kDown.y by exact equality, so a move has to end
  // on its target and not merely near it.
  static float PlungerY(const ordered_json& dump) { return Object(dump, "Plunger")["position"][1].get<float>(); }
  static size_t Clicks(const ordered_json& dump) { return CountSounds(dump, "pen_click"); }
  static size_t Ticks(const ordered_json& dump) { return CountHaptics(dump, "medium_impact"); }
};

// The pen shows whole under its counter and above the banner, up and down, tall or wide.
TEST_F(ClickPenScenario, ThePenShowsWholeBetweenItsCounterAndTheBanner) {
  const auto check = [] {
    // The open area starts clear of the banner, then its top is pulled down to the lower edge of
    // the counter badge: with open.y at 100 and the badge at 1000, the height becomes 900.
    Rect open = test::OpenArea({"AdBanner"});
    for (const RectTransform* rect : FindObjectsOfType<RectTransform>())
      if (rect->gameObject().name == "CounterBadge") open.height = rect->ScreenRect().y - open.y;
    EXPECT_TRUE(test::ShowWithin(open, {"Cap", "Barrel", "Grip", "Nozzle", "Point", "Clip"}));
  };
  test::AtEveryScreenShape([&] { Script("frames 1"); }, check);
  // One tap leaves the plunger down, so the second round checks the other pose.
  Script("tap 0.5 0.5\nwait 0.2");
  test::AtEveryScreenShape([&] { Script("frames 1"); }, check);
}

TEST_F(ClickPenScenario, TenTapsCountFivePushesWithTenClicksAndLeaveThePenUp) {
  // The wait lets each move finish, since a tap during a move is ignored. Odd taps push down and
  // even taps release, so ten taps make five counted pushes but ten clicks.
  for (int tap = 0; tap < 10; ++tap) Script("tap 0.5 0.55\nwait 0.2");
  const ordered_json dump = Dump();
  EXPECT_EQ(Pen(dump)["number"], 5);
  EXPECT_EQ(Counter(dump), "5");
  EXPECT_EQ(Pen(dump)["isOpen"], false);
  EXPECT_EQ(PlungerY(dump), PenControl::kUp.y);
  EXPECT_EQ(Clicks(dump), 10u);
  EXPECT_EQ(Ticks(dump), 10u);
}

TEST_F(ClickPenScenario, ThePushDownCountsWhenItArrivesAndTheClickUpIsHigher) {
  EXPECT_EQ(Counter(Dump()), "0");
  Script("tap 0.3 0.4\nframes 3");
  EXPECT_EQ(Counter(Dump()), "0") << "still on its way down";
  Script("wait 0.2");
  ordered_json dump = Dump();
  EXPECT_EQ(Counter(dump), "1");
  EXPECT_EQ(PlungerY(dump), PenControl::kDown.y);
  EXPECT_EQ(Pen(dump)["isOpen"], true);
  Script("tap 0.7 0.7\nwait 0.2");
  dump = Dump();
  EXPECT_EQ(Counter(dump), "1");
  EXPECT_EQ(PlungerY(dump), PenControl::kUp.y);
  ASSERT_EQ(Clicks(dump), 2u);
  // Sounds are listed in the order they were played: entry 0 is the push down, entry 1 the
  // release.
  EXPECT_GT(dump["sounds"][1]["pitch"].get<float>(), dump["sounds"][0]["pitch"].get<float>());
}

TEST_F(ClickPenScenario, TapsDuringAMoveAreIgnoredAndOneFrameTapsClick) {
  // The second tap and the press without a frame between down and up both fall inside the first
  // move, so one click is left.
  Script("tap 0.5 0.5\nframes 2\ntap 0.5 0.5\nframes 1\ndown 0.4 0.6\nup\nwait 0.3");
  ordered_json dump = Dump();
  EXPECT_EQ(Clicks(dump), 1u);
  EXPECT_EQ(Ticks(dump), 1u);
  EXPECT_EQ(Pen(dump)["number"], 1);
  // The same one-frame press on a resting pen does click, and releases it.
  Script("down 0.4 0.6\nup\nwait 0.3");
  dump = Dump();
  EXPECT_EQ(Clicks(dump), 2u);
  EXPECT_EQ(Pen(dump)["isOpen"], false);
}

TEST_F(ClickPenScenario, PressesOnTheOverlayDoNotClickThePen) {
  // Sound stays on, so a press that leaked through to the pen would be heard as a click.
  Script("click btn_Vibration\nframes 1\nclick btn_Vibration\nwait 0.3");
  const ordered_json dump = Dump();
  EXPECT_EQ(Clicks(dump), 0u);
  EXPECT_EQ(PlungerY(dump), PenControl::kUp.y);
  EXPECT_EQ(Pen(dump)["number"], 0);
}

TEST_F(ClickPenScenario, AMoveWhoseTweenIsKilledGivesInputBack) {
  Script("tap 0.5 0.5\nframes 2");
  ASSERT_EQ(Pen(Dump())["isChange"], true);
  // Kills by target, two frames into the move, so the tween never arrives. The pen must still
  // clear isChange, or it would ignore the next tap.
  Tweens::Kill(&FindObjectOfType<PenControl>()->tran->transform());
  Script("frames 2");
  EXPECT_EQ(Pen(Dump())["isChange"], false);
  Script("tap 0.5 0.5\nwait 0.3");
  EXPECT_EQ(Clicks(Dump()), 2u);
}

TEST_F(ClickPenScenario, WithSoundAndVibrationOffThePenStillMovesAndCounts) {
  Script("click btn_Sound\nframes 1\nclick btn_Vibration\nframes 1");
  ASSERT_FALSE(GameSettingMgr::Instance()->IsSoundOn());
  ASSERT_FALSE(GameSettingMgr::Instance()->IsVibration());
  // Down, up, down: two pushes counted, and the pen ends down.
  for (int tap = 0; tap < 3; ++tap) Script("tap 0.5 0.55\nwait 0.2");
  const ordered_json dump = Dump();
  EXPECT_EQ(Pen(dump)["number"], 2);
  EXPECT_EQ(PlungerY(dump), PenControl::kDown.y);
  EXPECT_EQ(Clicks(dump), 0u);
  EXPECT_EQ(Ticks(dump), 0u);
}

}  // namespace
}  // namespace vindra
