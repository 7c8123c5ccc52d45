// The switch board played like a finger: every switch flicks once per tap with its pose, picture,
// light and click; taps during a move count for nothing; and the toy's own home button goes home
// the way the overlay's does.
#include <gtest/gtest.h>

#include "data/GameSettingMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/graphics/SpriteRenderer.h"
#include "support/ToyScenario.h"
#include "toys/Game_10/Game_10.h"

namespace vindra {
namespace {

using nlohmann::ordered_json;

// Plays the board through scripted taps and then reads the outcome from two places: a dump, which
// is a snapshot of the moment it was taken, and the live objects. Parts are named by their short
// name and joined to the board's path here. A test therefore taps, lets frames or time pass, and
// takes a fresh dump before it checks anything. Sounds add up in the dump over a whole test, so
// counts are totals and not per tap.
std::string Part(const std::string& name) { return "SwitchBoard/Face/" + name; }

class SwitchBoardScenario : public test::ToyScenario {
 protected:
  void SetUp() override {
    ToyScenario::SetUp();
    // If the toy does not open, this ends the set-up and the test body is not run.
    ASSERT_TRUE(Open(Game_10Toy()));
    Script("wait 2.5");
  }
  // A wall switch is tapped on the object itself, a 3D one on its moving child: "Wall_Dial" gives
  // SwitchBoard/Face/Wall_Dial, "Slide_1" gives SwitchBoard/Face/Slide_1/Moving.
  void Tap(const std::string& name) { Script("tapobj " + Part(name) + (name.starts_with("Wall") ? "" : "/Moving")); }
  static bool LightOn(const ordered_json& dump, const std::string& light) {
    return Fields(dump, Part(light), "Light")["enabled"] == true;
  }
  // Returns a reference, so keep the dump in a variable while using it. With a temporary Dump()
  // the value must be copied within the same statement, as wasOn does.
  static const ordered_json& Switch3D(const ordered_json& dump, const std::string& name) {
    return Fields(dump, Part(name), "SwitchButton3D");
  }
  // Reads the live sprite, which must not be null at that moment.
  std::string Picture(const std::string& name) { return Live(Part(name)).GetComponent<SpriteRenderer>()->sprite->name; }
};

// A 3D switch, the light it drives, and the click it makes.
struct SwitchCase {
  const char* name;
  const char* light;
  const char* clip;
};
// GoogleTest uses this to show a failing case by its switch name instead of as raw bytes.
void PrintTo(const SwitchCase& c, std::ostream* out) { *out << c.name; }

class SwitchFlick : public SwitchBoardScenario, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchFlick, EachTapFlicksItOnceToItsExactPoseWithItsLightAndClick) {
  const SwitchCase& c = GetParam();
  // The switches do not all start in the same position, so the expected states are worked out from
  // the starting one.
  const bool wasOn = Switch3D(Dump(), c.name)["isOn"];
  ASSERT_EQ(LightOn(Dump(), c.light), wasOn) << "the light starts in step with its switch";
  // Two taps cover both directions and bring the switch back to where it began.
  for (int tap = 1; tap <= 2; ++tap) {
    Tap(c.name);
    // Must outlast the move, since the state, the light and the pose are all checked as finished.
    Script("wait 0.2");
    const ordered_json dump = Dump();
    const bool on = tap % 2 == 1 ? !wasOn : wasOn;
    EXPECT_EQ(Switch3D(dump, c.name)["isOn"], on);
    EXPECT_EQ(Switch3D(dump, c.name)["nowIe"], 0);
    EXPECT_EQ(LightOn(dump, c.light), on);
    // The count is the total so far: 1 after the first tap, 2 after the second.
    EXPECT_EQ(CountSounds(dump, c.clip), size_t(tap));
    const ordered_json& pose = Switch3D(dump, c.name)[on ? "stateOn.rot" : "stateOff.rot"];
    const vec3 euler = Live(Part(c.name) + "/Moving").transform().LocalEulerAngles();
    for (int axis = 0; axis < 3; ++axis)
      EXPECT_NEAR(Math::DeltaAngle(euler[axis], pose[axis].get<float>()), 0, 1e-3f) << "tap " << tap;
    const ordered_json& place = Switch3D(dump, c.name)[on ? "stateOn.pos" : "stateOff.pos"];
    // Position has no tolerance, so the move has to end on the stored place itself and not merely
    // close to it.
    EXPECT_EQ(Live(Part(c.name) + "/Moving").transform().LocalPosition(),
              vec3(place[0].get<float>(), place[1].get<float>(), place[2].get<float>()));
  }
}

INSTANTIATE_TEST_SUITE_P(EverySwitch, SwitchFlick,
                         ::testing::Values(SwitchCase{"Toggle_1", "Bulb_1", "switch_toggle"},
                                           SwitchCase{"Toggle_2", "Bulb_2", "switch_toggle"},
                                           SwitchCase{"Toggle_3", "Bulb_3", "switch_toggle"},
                                           SwitchCase{"Slide_1", "Lamp_1", "switch_slide"},
                                           SwitchCase{"Slide_2", "Lamp_2", "switch_slide"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SwitchBoardScenario, TapsDuringAMoveAreIgnoredAndTheNextOneFlicksBack) {
  Tap("Toggle_1");
  // Two frames leave the switch still on its way, so the second tap arrives in the middle of the
  // move.
  Script("frames 2");
  Tap("Toggle_1");
  Script("wait 0.2");
  ordered_json dump = Dump();
  EXPECT_EQ(Switch3D(dump, "Toggle_1")["isOn"], true);
  EXPECT_TRUE(LightOn(dump, "Bulb_1"));
  // The ignored tap must not click either.
  EXPECT_EQ(CountSounds(dump, "switch_toggle"), 1u);
  Tap("Toggle_1");
  Script("wait 0.2");
  dump = Dump();
  EXPECT_EQ(Switch3D(dump, "Toggle_1")["isOn"], false);
  EXPECT_FALSE(LightOn(dump, "Bulb_1"));
}

TEST_F(SwitchBoardScenario, AWallSwitchSwapsItsPictureOnEveryTap) {
  EXPECT_EQ(Picture("Wall_Paddle"), "Paddle on");
  Tap("Wall_Paddle");
  // One frame is enough here: a wall switch changes its picture without a move to wait for.
  Script("frames 1");
  EXPECT_EQ(Picture("Wall_Paddle"), "Paddle off");
  Tap("Wall_Paddle");
  Script("frames 1");
  EXPECT_EQ(Picture("Wall_Paddle"), "Paddle on");
  EXPECT_EQ(CountSounds(Dump(), "switch_wall"), 2u);

  // With no sprite the picture matches neither "on" nor "off"; the tap must cope with that and
  // settle on "off".
  Live(Part("Wall_Dial")).GetComponent<SpriteRenderer>()->sprite = nullptr;
  Tap("Wall_Dial");
  Script("frames 1");
  EXPECT_EQ(Picture("Wall_Dial"), "Dial off") << "a picture that is neither shows off";
}

TEST_F(SwitchBoardScenario, WithSoundOffSwitchesStillMoveAndLightsStillToggleSilently) {
  Script("click btn_Sound\nframes 1");
  // Makes sure the overlay's button really turned sound off, as the silence checked at the end
  // depends on it.
  ASSERT_FALSE(GameSettingMgr::Instance()->IsSoundOn());
  Tap("Toggle_3");
  Tap("Slide_2");
  Tap("Wall_PushButton");
  Script("wait 0.2");
  const ordered_json dump = Dump();
  EXPECT_TRUE(LightOn(dump, "Bulb_3"));
  EXPECT_TRUE(LightOn(dump, "Lamp_2"));
  EXPECT_EQ(Picture("Wall_PushButton"), "PushButton on");
  // The whole list has to be empty, not just the switch clips.
  EXPECT_EQ(dump["sounds"].size(), 0u);
}

TEST_F(SwitchBoardScenario, ALitBulbGlows) {
  // Reads the red part of the glass's emission colour from a new dump on each call.
  const auto glow = [&](const char* bulb) {
    return Object(Dump(), Part(std::string(bulb) + "/Glass"))["material"]["colors"]["_EmissionColor"][0].get<float>();
  };
  // One bulb starts dark and one lit, so both levels are checked before any tap.
  EXPECT_EQ(glow("Bulb_1"), 0);
  EXPECT_GT(glow("Bulb_2"), 0.5f);
  Tap("Toggle_1");
  Script("wait 0.4");
  EXPECT_GT(glow("Bulb_1"), 0.5f);
}

TEST_F(SwitchBoardScenario, TheHomeButtonLandsOnTheHomeMenuWithOneSetOfManagers) {
  Script("wait 30\nclick HomeBtn\nframes 2");
  EXPECT_TRUE(Object(Dump(), "BootMgr/AdCanvas/AdInterstitial")["active"]) << "home goes behind an interstitial";
  Script("click btn_Close\nwaitscene Home 5\nwait 1");
  const ordered_json dump = Dump();
  EXPECT_EQ(dump["scene"]["name"], "Home");
  // Coming home must not leave a second manager beside the one that was already there.
  EXPECT_EQ(FindObjectsOfType<GameSettingMgr>().size(), 1u);
  EXPECT_TRUE(Object(dump, "BootMgr/ViewCanvas/StartView")["active"]);
  EXPECT_FALSE(Object(dump, "BootMgr/ViewCanvas/PlayView")["active"]);
  size_t reports = 0;
  // Each comparison adds 0 or 1, so a missing report and a doubled one both fail.
  for (const ordered_json& e : dump["analytics"]) reports += e["event"] == "Level_End";
  EXPECT_EQ(reports, 1u) << "the time in the toy is reported";
}

}  // namespace
}  // namespace vindra
