// The pump top played like a finger: strokes that add spin up to the limit, a touch on the top
// that stops it, the slow-down, the hum, the overlay, a killed stroke, and the settings.
#include <gtest/gtest.h>

#include <cmath>

#include "data/GameSettingMgr.h"
#include "engine/core/Objects.h"
#include "engine/tween/Tweens.h"
#include "support/ScreenShapes.h"
#include "support/ToyScenario.h"
#include "toys/Game_70/Game_70.h"
#include "toys/Game_70/SensoryPinController.h"

namespace vindra {
namespace {

using nlohmann::ordered_json;

// The point has to miss the top, because a tap on the top stops the spin instead of pumping.
constexpr const char* kBeside = "tap 0.85 0.8";  // the mat beside the top

class PumpTopScenario : public test::ToyScenario {
 protected:
  void SetUp() override {
    ToyScenario::SetUp();
    ASSERT_TRUE(Open(Game_70Toy()));
    Script("wait 4");  // until the app's splash cover has lifted
  }

  static const ordered_json& Controller(const ordered_json& dump) {
    return Fields(dump, "PumpTop", "SensoryPinController");
  }
  // Takes a fresh dump at each call, so it gives the speed of this moment; the number is copied
  // out before the dump goes.
  float Speed() { return Controller(Dump())["currentSpeed"].get<float>(); }
  float MaxSpeed() { return Controller(Dump())["_maxSpeed"].get<float>(); }
  // Degrees the top has turned about the vertical, from its right side's heading.
  static float TopAngle() {
    const vec3 right = FindObjectOfType<SensoryPinController>()->_pinTrans->transform().Right();
    // The angle wraps at 180 degrees, so two readings are compared through Math::DeltaAngle while
    // the top turns, not by subtraction.
    return std::atan2(right.z, right.x) * Math::Rad2Deg;
  }
  float PlungerZ() { return FindObjectOfType<SensoryPinController>()->_btnTrans->transform().LocalPosition().z; }
  static size_t Clicks(const ordered_json& dump) { return CountSounds(dump, "pump_top_click"); }
  static size_t Ticks(const ordered_json& dump) { return CountHaptics(dump, "medium_impact"); }
  // The reference points into the dump, which has to be kept for as long as the hum is read.
  static const ordered_json& Hum(const ordered_json& dump) { return Object(dump, "PumpTop/Top")["audio"][0]; }
  // A stroke, and time for it to finish before the next tap.
  void Pump(int strokes) {
    // Taps during a stroke are ignored, so without the wait some of the strokes asked for would be
    // lost.
    for (int i = 0; i < strokes; ++i) Script(std::string(kBeside) + "\nwait 0.25");
  }
};

TEST_F(PumpTopScenario, TheTopAndItsPlungerShowWholeBetweenTheOverlayAndTheBanner) {
  test::AtEveryScreenShape([&] { Script("frames 1"); },
                           [] { EXPECT_TRUE(test::ShowWithin(test::OpenArea({"AdBanner"}), {"Top", "Knob"})); });
}

TEST_F(PumpTopScenario, StrokesSpacedOverTheirLengthRaiseTheSpeedToTheLimitNeverAbove) {
  float previous = 0;
  for (int stroke = 0; stroke < 14; ++stroke) {
    Pump(1);
    const float speed = Speed();
    EXPECT_LE(speed, MaxSpeed());
    // Within 120 of the limit a stroke may be cut short by the cap, and the slow-down after it can
    // outweigh the gain, so a rise is asked for only below that.
    if (previous < MaxSpeed() - 120) {
      EXPECT_GT(speed, previous) << "stroke " << stroke;
    }
    previous = speed;
  }
  // The spin loses 60 a second, so the 0.25 s after the last stroke's tap cost at most 15; with 1
  // to spare, the speed must be above the limit less 16.
  EXPECT_GT(previous, MaxSpeed() - 60 * 0.25f - 1) << "held at the limit, less the slow-down since";
  const ordered_json dump = Dump();
  EXPECT_EQ(Clicks(dump), 14u);
  EXPECT_EQ(Ticks(dump), 14u);
  // An exact end matters over many strokes: a small remainder from each would add up and shift the
  // plunger.
  EXPECT_FLOAT_EQ(PlungerZ(), SensoryPinController::kRestZ) << "each stroke ends exactly at rest";
}

TEST_F(PumpTopScenario, TheSpeedComesAtTheBottomOfTheStrokeAndTapsDuringItAreIgnored) {
  Script(std::string(kBeside) + "\nframes 3");
  // Three frames in, the plunger has left its rest but the speed is still 0, so the spin isn't
  // given at the press.
  EXPECT_EQ(Speed(), 0);
  EXPECT_LT(PlungerZ(), SensoryPinController::kRestZ);
  // Two more taps within the same stroke, one beside the top and one on it. Neither may add a
  // click or a tick, and the second may not stop the spin.
  Script(std::string(kBeside) + "\nframes 1\ntapobj PumpTop/Top\nwait 0.3");
  const ordered_json dump = Dump();
  EXPECT_GT(Controller(dump)["currentSpeed"].get<float>(), 100) << "the tap on the top during the stroke did nothing";
  EXPECT_EQ(Clicks(dump), 1u);
  EXPECT_EQ(Ticks(dump), 1u);
}

TEST_F(PumpTopScenario, ATapOnTheTopStopsItAtOnceWithATickAndNoClick) {
  Pump(4);
  ASSERT_GT(Speed(), 0);
  Script("tapobj PumpTop/Top\nframes 1");
  const ordered_json dump = Dump();
  EXPECT_EQ(Controller(dump)["currentSpeed"], 0);
  EXPECT_EQ(Controller(dump)["isPin"], false);
  EXPECT_EQ(Clicks(dump), 4u);
  // Four strokes tick once each and the stop adds a fifth, while the clicks stay at four.
  EXPECT_EQ(Ticks(dump), 5u);
  const float angle = TopAngle();
  Script("wait 0.5");
  EXPECT_FLOAT_EQ(TopAngle(), angle);
}

TEST_F(PumpTopScenario, TheSpinSlowsToRestAndNeverTurnsBack) {
  Pump(3);
  const float speed = Speed();
  ASSERT_GT(speed, 0);
  // Sampled often enough that a step never passes half a turn: one way all along.
  float angle = TopAngle(), sense = 0;
  // At a loss of 60 a second, speed / 60 is the time to rest and the second 60 turns it into
  // frames; one more second is spare. From 300 that makes 300 + 60 = 360 frames.
  const int frames = static_cast<int>(speed / 60 * 60) + 60;
  for (int frame = 0; frame < frames; frame += 5) {
    Script("frames 5");
    // DeltaAngle gives the shorter way round, so the sign is true only below half a turn per
    // sample: five frames, 1/12 s, allow up to 2160 degrees a second.
    const float step = Math::DeltaAngle(angle, TopAngle());
    // The first step sets the direction, so the test holds whichever way the top spins.
    if (sense == 0) sense = step > 0 ? 1.0f : -1.0f;
    EXPECT_GE(step * sense, -1e-3f) << "at frame " << frame;
    angle = TopAngle();
  }
  EXPECT_EQ(Speed(), 0);
  Script("wait 1");
  EXPECT_NEAR(Math::DeltaAngle(angle, TopAngle()), 0, 1e-4f);
}

TEST_F(PumpTopScenario, TheHumRisesWithTheSpeedAndIsSilentAtRest) {
  const ordered_json rest = Dump();
  EXPECT_EQ(Hum(rest)["clip"], "pump_top_hum");
  EXPECT_EQ(Hum(rest)["loop"], true);
  // The hum is already there at rest with its volume at 0, so silence is a matter of volume, not
  // of a missing source.
  EXPECT_EQ(Hum(rest)["volume"], 0);
  Pump(3);
  const ordered_json slow = Dump();
  Pump(6);
  const ordered_json fast = Dump();
  EXPECT_GT(Hum(slow)["volume"].get<float>(), 0);
  EXPECT_GT(Hum(fast)["volume"].get<float>(), Hum(slow)["volume"].get<float>());
  EXPECT_GT(Hum(fast)["pitch"].get<float>(), Hum(slow)["pitch"].get<float>());
}

TEST_F(PumpTopScenario, PressesOnTheOverlayDoNotPump) {
  // Two clicks leave the vibration setting as it was, and 0.3 s is long enough for a stroke, had
  // one begun, to show in the speed.
  Script("click btn_Vibration\nframes 1\nclick btn_Vibration\nwait 0.3");
  const ordered_json dump = Dump();
  EXPECT_EQ(Clicks(dump), 0u);
  EXPECT_EQ(Controller(dump)["currentSpeed"], 0);
  EXPECT_FLOAT_EQ(PlungerZ(), SensoryPinController::kRestZ);
}

TEST_F(PumpTopScenario, AStrokeWhoseTweenIsKilledGivesInputBack) {
  Script(std::string(kBeside) + "\nframes 2");
  ASSERT_EQ(Controller(Dump())["isPin"], true);
  // The kill takes away the tween before the stroke has ended. The controller must still clear
  // isPin, or every later tap would be ignored as falling within a stroke.
  Tweens::Kill(&FindObjectOfType<SensoryPinController>()->_btnTrans->transform());
  Script("frames 2");
  EXPECT_EQ(Controller(Dump())["isPin"], false);
  Script(std::string(kBeside) + "\nwait 0.3");
  // The killed stroke had already clicked, so the count is two.
  EXPECT_EQ(Clicks(Dump()), 2u);
  EXPECT_GT(Speed(), 0);
}

TEST_F(PumpTopScenario, WithSoundAndVibrationOffStrokesStillSpinItSilently) {
  Script("click btn_Sound\nframes 1\nclick btn_Vibration\nframes 1");
  // Makes sure the click reached the switch, since the silence below would otherwise prove nothing
  // about the setting.
  ASSERT_FALSE(GameSettingMgr::Instance()->IsSoundOn());
  Pump(3);
  const ordered_json dump = Dump();
  EXPECT_GT(Controller(dump)["currentSpeed"].get<float>(), 0);
  EXPECT_EQ(Clicks(dump), 0u);
  EXPECT_EQ(Ticks(dump), 0u);
  EXPECT_EQ(Hum(dump)["muted"], true);
  Script("click btn_Sound\nframes 1");
  EXPECT_EQ(Hum(Dump())["muted"], false) << "the hum follows the switch back on";
}

}  // namespace
}  // namespace vindra
