// The fidget cube played like a finger: drags that turn it, taps that leave nothing behind, and
// every face's control with its sound and feel under the settings.
#include <gtest/gtest.h>

#include <cmath>

#include "data/GameSettingMgr.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Camera.h"
#include "support/ToyScenario.h"
#include "toys/Game_46/FixgetCubeController.h"
#include "toys/Game_46/Game_46.h"

namespace vindra {
namespace {

using nlohmann::ordered_json;

// Drives the fidget cube with scripted touches and checks its turn, the pose and fields of its
// controls, and the sounds and haptics in the dump. Controls are pressed through the screen, so a
// test first turns the wanted face to the camera and then works out where to touch. The joystick
// and dial fixtures do this in their set-up and keep a rest turn or a screen centre for their
// tests. Counts of sounds and haptics add up over a test, so repeated actions are compared with a
// baseline or a running total.
constexpr const char* kCube = "FixgetCube/Cube";
constexpr const char* kBackdrop = "0.5 0.2";  // above the cube, under nothing

class CubeScenario : public test::ToyScenario {
 protected:
  void SetUp() override {
    ToyScenario::SetUp();
    ASSERT_TRUE(Open(Game_46Toy()));
    Script("wait 2.5");
  }

  static std::string Control(const std::string& face, const std::string& name) {
    return std::string(kCube) + "/" + face + "/" + name;
  }
  // Turns the cube so that `face` looks straight at the camera, upright.
  void ShowFace(const std::string& face) {
    // The face's world turn is the cube's turn times the face's local one, so the inverse of the
    // local turn cancels it. A face turned 90 degrees about y needs the cube at -90.
    const quat faceTurn = Live(std::string(kCube) + "/" + face).transform().LocalRotation();
    Live(kCube).transform().SetRotation(glm::inverse(faceTurn));
    Script("frames 1");
  }
  vec3 WorldOf(const std::string& path) { return Live(path).transform().Position(); }
  const ordered_json& Cube(const ordered_json& dump) { return Fields(dump, "FixgetCube", "FixgetCubeController"); }
  quat CubeTurn() { return Live(kCube).transform().Rotation(); }
  void SwitchOff(const char* button) { Script(std::string("click ") + button + "\nframes 1"); }
};

// A quaternion and its negative are the same rotation, hence the absolute value. The limit accepts
// turns up to about half a degree apart.
bool SameTurn(const quat& a, const quat& b) { return std::abs(glm::dot(a, b)) > 1 - 1e-5f; }

TEST_F(CubeScenario, ADragOnEmptySpaceTurnsTheCubeHalfADegreePerPixel) {
  const quat before = CubeTurn();
  Script("drag 0.3 0.2 0.5 0.2 0.3\nframes 1");  // 144 pixels to the right
  // 0.2 of 720 pixels is 144, at half a degree each 72 degrees. The new turn is multiplied on the
  // left, so it goes about the world's axes and not the cube's own.
  EXPECT_TRUE(SameTurn(CubeTurn(), Math::Euler({0, -72, 0}) * before));
  EXPECT_EQ(Cube(Dump())["isRotate"], false);
  const quat turned = CubeTurn();
  Script("drag 0.1 0.2 0.1 0.15 0.2\nframes 1");  // 64 pixels up: the front goes up about world x
  EXPECT_TRUE(SameTurn(CubeTurn(), Math::Euler({32, 0, 0}) * turned));
  Live("FixgetCube").GetComponent<FixgetCubeController>()->useRotate = false;
  // The same drag as the first, which did turn the cube, so an unchanged turn can be put down to
  // the switch.
  Script("drag 0.3 0.2 0.5 0.2 0.3\nframes 1");
  EXPECT_TRUE(SameTurn(CubeTurn(), Math::Euler({32, 0, 0}) * turned)) << "turning switched off";
}

TEST_F(CubeScenario, AOneFrameTapTurnsNothingAndTheNextPressGrabsAControl) {
  const quat before = CubeTurn();
  Script(std::string("down ") + kBackdrop + "\nup\nframes 3");
  EXPECT_EQ(Cube(Dump())["isRotate"], false) << "the tap left a drag behind";
  // The press lands on a control and then moves far away; the control stays the current action
  // until the finger lifts.
  Script("down " + ScriptPointOf(WorldOf(Control("Front", "Clicker_3"))) + "\nframes 1\nmove 0.9 0.9\nframes 3");
  const ordered_json dump = Dump();
  EXPECT_EQ(Cube(dump)["isCheck"], true);
  EXPECT_EQ(Cube(dump)["nowAction"], Control("Front", "Clicker_3"));
  EXPECT_TRUE(SameTurn(CubeTurn(), before)) << "a press on a control followed by a drag turns nothing";
  Script("up\nframes 1");
  EXPECT_EQ(Cube(Dump())["isCheck"], false);
}

TEST_F(CubeScenario, PressesOverTheWidgetsDoNothing) {
  const quat before = CubeTurn();
  Script("drag 0.5 0.81 0.8 0.81 0.3\nframes 1");  // along the pattern tray
  EXPECT_TRUE(SameTurn(CubeTurn(), before));
}

// One tap on each control that moves by itself: where it ends and the one sound it makes.
struct TapCase {
  const char* face;
  const char* control;
  const char* component;
  const char* clip;
  // Zero for the rocker, which is in its other place at once; the test adds 0.05 s to whatever
  // stands here.
  float seconds;  // the move
  bool rotary;    // clicks on by 30°, or else snaps to its other place
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TapCase. Failures then show the control's name instead of raw bytes.
void PrintTo(const TapCase& c, std::ostream* out) { *out << c.control; }

class CubeTap : public CubeScenario, public ::testing::WithParamInterface<TapCase> {};

TEST_P(CubeTap, MovesItsControlOnceWithOneSound) {
  const TapCase& c = GetParam();
  const std::string path = Control(c.face, c.control);
  ShowFace(c.face);
  // Copied before the tap, because the transform is read again afterwards and compared with these.
  const vec3 restAngles = Live(path).transform().LocalEulerAngles();
  const vec3 restPlace = Live(path).transform().LocalPosition();
  Script("tapobj " + path + "\nwait " + std::to_string(c.seconds + 0.05f));
  const ordered_json dump = Dump();
  EXPECT_EQ(CountSounds(dump, c.clip), 1u);
  // Together with the line above, this rules out any second sound, not just a repeat of the
  // expected clip.
  EXPECT_EQ(dump["sounds"].size(), 1u);
  const ordered_json& fields = Fields(dump, path, c.component);
  EXPECT_EQ(fields["isChange"], false);
  Transform& t = Live(path).transform();
  if (!c.rotary) {
    EXPECT_EQ(fields["isOpen"], false);
    // Some of these controls slide and others tilt, so a change in either place or angle will do.
    EXPECT_TRUE(t.LocalPosition() != restPlace || t.LocalEulerAngles() != restAngles);
  } else {
    // The difference is taken around the circle: from 350 to 20 degrees counts as 30.
    EXPECT_NEAR(Math::DeltaAngle(restAngles.z, t.LocalEulerAngles().z), 30, 1e-3f) << "one rotary click";
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryFace, CubeTap,
    ::testing::Values(TapCase{"Front", "Clicker_2", "ButtonClickVector", "cube_button", 0.1f, false},
                      TapCase{"Right", "Slider", "ButtonClick", "cube_slide", 0.1f, false},
                      TapCase{"Right", "Rocker", "Button_2", "cube_rocker", 0, false},
                      TapCase{"Top", "RatchetKnob", "ButtonClick", "cube_ratchet", 0.5f, true},
                      TapCase{"Top", "StarKnob", "ButtonClickVector", "cube_detent", 0.5f, true},
                      TapCase{"Left", "PenClicker", "FidgetPen", "pen_click", 0.1f, false}),
    [](const auto& info) { return std::string(info.param.control); });

TEST_F(CubeScenario, TwoPressesOnTheSlideGoThereAndBackEachWithOneClick) {
  const std::string slider = Control("Right", "Slider");
  ShowFace("Right");
  // The wait outlasts the 0.1 s slide, so the second press finds the control at rest and is not
  // ignored.
  Script("tapobj " + slider + "\nwait 0.2");
  EXPECT_FLOAT_EQ(Live(slider).transform().LocalPosition().x, -0.42f);
  Script("tapobj " + slider + "\nwait 0.2");
  EXPECT_FLOAT_EQ(Live(slider).transform().LocalPosition().x, 0.42f);
  EXPECT_EQ(CountSounds(Dump(), "cube_slide"), 2u);
}

TEST_F(CubeScenario, QuickPressesOnARotaryClickerCountOnlyOnceItHasTurned) {
  const std::string knob = Control("Top", "StarKnob");
  ShowFace("Top");
  // Presses about 0.08 s apart all fall within the half-second turn that the first one starts, so
  // the four others are dropped and the knob ends at 30 degrees, not 150.
  for (int press = 0; press < 5; ++press) Script("tapobj " + knob + "\nwait 0.08");
  Script("wait 0.2");
  EXPECT_NEAR(Live(knob).transform().LocalEulerAngles().z, 30, 1e-3f);
  EXPECT_EQ(CountSounds(Dump(), "cube_detent"), 1u);
  Script("tapobj " + knob + "\nwait 0.6");
  EXPECT_NEAR(Live(knob).transform().LocalEulerAngles().z, 60, 1e-3f);
}

TEST_F(CubeScenario, TheRatchetLoopRunsOnlyWhileTheKnobTurns) {
  const std::string knob = Control("Top", "RatchetKnob");
  ShowFace("Top");
  // Halfway through the half-second turn; the later look, at 0.6 s, comes after its end and finds
  // the loop paused.
  Script("tapobj " + knob + "\nwait 0.25");
  EXPECT_TRUE(Object(Dump(), knob)["audio"][0]["playing"]);
  Script("wait 0.35");
  EXPECT_TRUE(Object(Dump(), knob)["audio"][0]["paused"]);
}

TEST_F(CubeScenario, WithSoundOffNoControlSoundsButEveryControlStillMoves) {
  SwitchOff("btn_Sound");
  ShowFace("Top");
  for (const char* control : {"RatchetKnob", "StarKnob"}) Script("tapobj " + Control("Top", control) + "\nwait 0.6");
  ShowFace("Left");
  Script("tapobj " + Control("Left", "PenClicker") + "\nwait 0.2");
  const ordered_json dump = Dump();
  EXPECT_EQ(dump["sounds"].size(), 0u);
  // The ratchet's loop has an audio source of its own, so its state is checked as well as the list
  // of sounds.
  EXPECT_FALSE(Object(dump, Control("Top", "RatchetKnob"))["audio"][0]["playing"]);
  EXPECT_NEAR(Live(Control("Top", "RatchetKnob")).transform().LocalEulerAngles().z, 30, 1e-3f);
  EXPECT_EQ(Fields(dump, Control("Left", "PenClicker"), "FidgetPen")["isOpen"], false);
}

TEST_F(CubeScenario, HoldingTheBuzzingPadTicksEveryFrameOnlyWithVibrationOn) {
  ShowFace("Bottom");
  const std::string pad = ScriptPointOf(WorldOf(Control("Bottom", "BuzzPad")));
  Script("down " + pad + "\nframes 60\nup\nframes 5");
  EXPECT_EQ(CountHaptics(Dump(), "medium_impact"), 60u);
  EXPECT_EQ(Dump()["sounds"].size(), 0u) << "the pad is silent";
  SwitchOff("btn_Vibration");
  Script("down " + pad + "\nframes 60\nup\nframes 5");
  // Still 60: the total from the first hold is unchanged, so the second one added nothing.
  EXPECT_EQ(CountHaptics(Dump(), "medium_impact"), 60u);
}

class JoystickScenario : public CubeScenario {
 protected:
  void SetUp() override {
    CubeScenario::SetUp();
    ShowFace("Top");
    // Read after the face is shown and before any touch. Being a local turn, it does not depend on
    // how the cube is held.
    rest = Stick().LocalRotation();
  }
  Transform& Stick() { return Live(Control("Top", "Joystick")).transform(); }
  bool AtRest() { return SameTurn(Stick().LocalRotation(), rest); }
  quat rest;
};

TEST_F(JoystickScenario, LeansWithTheFingerAndSpringsBackWithOneTickWhereverItIsLetGo) {
  const std::string stick = ScriptPointOf(WorldOf(Control("Top", "Joystick")));
  for (const char* letGo : {"0.9 0.9", "0.1 0.3", "0.5 0.5"}) {
    const size_t ticks = CountHaptics(Dump(), "medium_impact");
    Script("down " + stick + "\nframes 2\nmove " + letGo + "\nframes 3");
    EXPECT_FALSE(AtRest()) << "leans towards " << letGo;
    // Measures the angle between the stick's own z axis now and at rest, so a spin about that axis
    // does not count. Rounding can lift the dot product just above 1, where the arc cosine has no
    // value; the clamp prevents that.
    const float tilt = std::acos(std::clamp(glm::dot(Stick().LocalRotation() * vec3(0, 0, 1), rest * vec3(0, 0, 1)),
                                            -1.0f, 1.0f)) * Math::Rad2Deg;
    EXPECT_LE(tilt, 35.01f) << "within its travel";
    Script("up\nframes 7");
    EXPECT_TRUE(AtRest()) << "back within 0.1 s of " << letGo;
    // The baseline is taken anew in each round, so one extra tick is expected however many rounds
    // went before.
    EXPECT_EQ(CountHaptics(Dump(), "medium_impact"), ticks + 1);
  }
  EXPECT_EQ(CountSounds(Dump(), "cube_stick"), 3u);
}

TEST_F(JoystickScenario, ATapSpringsItOnce) {
  Script("down " + ScriptPointOf(WorldOf(Control("Top", "Joystick"))) + "\nup\nframes 10");
  EXPECT_TRUE(AtRest());
  EXPECT_EQ(CountHaptics(Dump(), "medium_impact"), 1u);
  EXPECT_EQ(CountSounds(Dump(), "cube_stick"), 1u);
}

// Held without the controller knowing (its press started a cube drag): the stick's own release
// springs it, and a late "DeAction" springs nothing more.
TEST_F(JoystickScenario, ItsOwnReleaseSpringsItWhenTheControllersComesLateOrNever) {
  // The press on the backdrop makes the controller start a cube drag. The message below then takes
  // hold of the stick behind its back.
  Script(std::string("down ") + kBackdrop + "\nframes 1");
  Live(Control("Top", "Joystick")).SendMessage("Action");
  Script("move 0.2 0.2\nframes 2\nup\nframes 1");
  // Comes a frame after the finger lifted, when the stick has already begun to spring; a second
  // spring would show up in the counts of haptics and sounds.
  Live(Control("Top", "Joystick")).SendMessage("DeAction");
  Script("frames 8");
  EXPECT_TRUE(AtRest());
  EXPECT_EQ(CountHaptics(Dump(), "medium_impact"), 1u);
  EXPECT_EQ(CountSounds(Dump(), "cube_stick"), 1u);
}

class DialScenario : public CubeScenario {
 protected:
  void SetUp() override {
    CubeScenario::SetUp();
    ShowFace("Left");
    // In screen pixels, and valid while the cube keeps this turn and the screen its size.
    centre = vec2(Camera::Main()->WorldToScreenPoint(WorldOf(Control("Left", "PenDial/Cap"))));
  }
  // The finger down on the dial `radius` pixels from its centre, a little right of straight up,
  // then round it clockwise in `steps` moves of a frame each; held at the end. (Straight down
  // the rule takes a point on the centre's line for one left of it.)
  void Circle(float radius, int steps, float turns = 1) {
    // Half a step off the vertical, so a full circle with an even number of steps has no point
    // exactly above or below the centre. With 144 steps the start is 1.25 degrees and each move
    // 2.5.
    const float start = Math::Pi / steps;
    // Sine for x and cosine for y put angle zero straight up and let it grow clockwise.
    const auto at = [&](float a) { return ScriptPoint(centre + radius * vec2(std::sin(a), std::cos(a))); };
    std::string script = "down " + at(start) + "\nframes 1\n";
    for (int i = 1; i <= steps; ++i) script += "move " + at(start + turns * 2 * Math::Pi * i / steps) + "\nframes 1\n";
    Script(script);
  }
  const ordered_json& Dial(const ordered_json& dump) { return Fields(dump, Control("Left", "PenDial"), "ButtonRotate"); }
  bool Rattling() { return Object(Dump(), Control("Left", "PenDial"))["audio"][0]["playing"]; }
  vec2 centre;
};

TEST_F(DialScenario, AClockwiseCircleTurnsItAFullTurnAndTheNextGrabGoesOnFromThere) {
  Circle(60, 144);  // each crossing of the centre's vertical costs at most a step
  // A full circle crosses the vertical at the top and at the bottom. Losing a step of 2.5 degrees
  // at each makes 5, which the tolerance of 6 covers.
  EXPECT_NEAR(Dial(Dump())["wheelAngle"].get<float>(), 360, 6);
  Script("up\nframes 1");
  Circle(60, 36, 0.25f);
  // The angle adds up over grabs and is not wrapped: a quarter turn on top of 360 gives 450.
  EXPECT_NEAR(Dial(Dump())["wheelAngle"].get<float>(), 450, 6);
  const float z = Live(Control("Left", "PenDial")).transform().LocalEulerAngles().z;
  // The dial's z angle is the negative of the wheel angle. Comparing around the circle makes -450
  // and 270 equal.
  EXPECT_NEAR(Math::DeltaAngle(z, -Dial(Dump())["wheelAngle"].get<float>()), 0, 1e-2f);
}

TEST_F(DialScenario, CirclingWithinTwentyPixelsOfTheCentreTurnsNothing) {
  Script("down " + ScriptPoint(centre) + "\nframes 1");
  for (int i = 0; i <= 36; ++i) {
    const float a = 2 * Math::Pi * i / 36;
    // Goes right round at 15 pixels, inside the 20-pixel dead zone, so even a full circle has to
    // leave the angle at exactly 0.
    Script("move " + ScriptPoint(centre + 15.0f * vec2(std::sin(a), std::cos(a))) + "\nframes 1");
  }
  EXPECT_EQ(Dial(Dump())["wheelAngle"], 0);
}

TEST_F(DialScenario, TheRattleFollowsTheFingerAndTheSoundSwitch) {
  Circle(60, 20, 0.25f);
  EXPECT_TRUE(Rattling());
  // Five frames are about 0.08 s at 60 frames a second; the three that follow bring the pause to
  // about 0.13 s, past the limit.
  Script("frames 5");
  EXPECT_TRUE(Rattling()) << "goes on through pauses shorter than 0.1 s";
  Script("frames 3");
  EXPECT_FALSE(Rattling()) << "stops 0.1 s after the finger";
  Script("move " + ScriptPoint(centre + vec2(0, -60)) + "\nframes 1");
  EXPECT_TRUE(Rattling()) << "moving again restarts it";
  SwitchOff("btn_Sound");
  EXPECT_FALSE(Rattling()) << "sound switched off mid-turn";
  // The finger is still down and moves again, which restarted the rattle a moment ago; with sound
  // off it has to stay silent.
  Script("move " + ScriptPoint(centre + vec2(-60, 0)) + "\nframes 1");
  EXPECT_FALSE(Rattling());
  EXPECT_EQ(CountSounds(Dump(), "cube_dial_rattle"), 1u) << "resumed, not restarted";
}

TEST_F(CubeScenario, TheGearTurnsFlatInItsFace) {
  ShowFace("Back");
  const vec2 hub = vec2(Camera::Main()->WorldToScreenPoint(WorldOf(Control("Back", "Gear/Hub"))));
  // From straight above the hub to its right is a quarter turn clockwise, which is -90 degrees
  // about z.
  Script("down " + ScriptPoint(hub + vec2(0, 100)) + "\nframes 1\nmove " + ScriptPoint(hub + vec2(100, 0)) +
         "\nframes 1\nup\nframes 1");
  const vec3 euler = Live(Control("Back", "Gear")).transform().LocalEulerAngles();
  EXPECT_NEAR(Math::DeltaAngle(euler.z, -90), 0, 0.5f);
  // A gear tipping out of its face would show up here as an angle about y.
  EXPECT_NEAR(Math::DeltaAngle(euler.y, 0), 0, 1e-3f);
  EXPECT_EQ(CountSounds(Dump(), "cube_gear_rattle"), 1u);
}

TEST_F(CubeScenario, APatternButtonDressesTheBody) {
  Script("click Pattern_Dots\nframes 1");
  EXPECT_EQ(Object(Dump(), kCube)["material"]["texture"], "Dots");
}

}  // namespace
}  // namespace vindra
