// The fidget spinner played like a finger: flicks, grabs, centre drags, a second finger, colours.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/graphics/MeshFilter.h"
#include "support/OpenArea.h"
#include "support/ToyScenario.h"
#include "toys/Game_12/Game_12.h"

namespace vindra {
namespace {

using nlohmann::ordered_json;

constexpr float kHalfArmSpacing = 60;  // degrees: three arms are 120° apart

class SpinnerScenario : public test::ToyScenario {
 protected:
  void SetUp() override {
    ToyScenario::SetUp();
    ASSERT_TRUE(Open(Game_12Toy()));
  }

  ordered_json Controller() { return Fields(Dump(), "Spinner", "SpinnerController"); }
  float Speed() { return Controller()["_rotateSpeed"].get<float>(); }
  int Direction() { return Controller()["direction"].get<int>(); }
  float BodyAngle() { return Object(Dump(), "Spinner/Body")["rotation"][2].get<float>(); }
  vec3 PositionOf(const std::string& path) {
    const ordered_json p = Object(Dump(), path)["position"];
    return {p[0].get<float>(), p[1].get<float>(), p[2].get<float>()};
  }
  // Degrees the body turns over the next frame: positive is anticlockwise on screen.
  float TurnOverAFrame() {
    const float before = BodyAngle();
    Script("frames 1");
    return Math::DeltaAngle(before, BodyAngle());
  }

  // "X Y" as script fractions (from the top left) of where a world point shows.
  static std::string At(const vec3& world) {
    const Camera& camera = *Camera::Main();
    const vec3 screen = camera.WorldToScreenPoint(world);
    const Rect pixels = camera.PixelRect();
    std::ostringstream out;
    out << screen.x / pixels.width << ' ' << 1.0f - screen.y / pixels.height;
    return out.str();
  }
  // `world` turned about the spinner's centre by `degrees`, anticlockwise on screen.
  vec3 Around(const vec3& world, float degrees) {
    const vec3 centre = PositionOf("Spinner");
    return centre + Math::AngleAxis(degrees, {0, 0, 1}) * (world - centre);
  }
  // Pixels from the hub to the body's farthest point, whichever way it has turned.
  static float ReachOnScreen() {
    float reach = 0;
    for (MeshFilter* filter : FindObjectsOfType<MeshFilter>())
      if (filter->gameObject().name == "Body")
        for (const vec3& v : filter->GetMesh()->Vertices()) reach = std::max(reach, glm::length(vec2(v)));
    const Camera& camera = *Camera::Main();
    return camera.WorldToScreenPoint({reach, 0, 0}).x - camera.WorldToScreenPoint({0, 0, 0}).x;
  }
  vec2 HubOnScreen() { return vec2(Camera::Main()->WorldToScreenPoint(PositionOf("Spinner"))); }

  // Drags an arm `degrees` about the centre (anticlockwise when positive) in `seconds`.
  void Flick(float degrees, const std::string& arm = "Arm", float seconds = 0.15f) {
    const vec3 from = PositionOf("Spinner/Body/" + arm);
    Script("drag " + At(from) + " " + At(Around(from, degrees)) + " " + std::to_string(seconds) + "\nframes 1");
  }
};

struct FlickCase {
  const char* arm;
  float degrees;  // about the centre, anticlockwise when positive
};
void PrintTo(const FlickCase& c, std::ostream* out) { *out << c.arm << " by " << c.degrees << " degrees"; }

class SpinnerFlick : public SpinnerScenario, public ::testing::WithParamInterface<FlickCase> {};

TEST_P(SpinnerFlick, SpinsTheBodyTheWayTheFingerWentRoundIt) {
  const FlickCase& c = GetParam();
  Flick(c.degrees, c.arm);
  const int sense = c.degrees > 0 ? 1 : -1;
  EXPECT_EQ(Direction(), sense);
  EXPECT_GT(Speed(), 0);
  EXPECT_EQ(TurnOverAFrame() > 0 ? 1 : -1, sense);
}

INSTANTIATE_TEST_SUITE_P(EveryArmBothWays, SpinnerFlick,
                         ::testing::Values(FlickCase{"Arm", 40}, FlickCase{"Arm", -40}, FlickCase{"Arm[1]", 40},
                                           FlickCase{"Arm[1]", -40}, FlickCase{"Arm[2]", 40},
                                           FlickCase{"Arm[2]", -40}));

TEST_F(SpinnerScenario, AnOppositeFlickReversesTheSpin) {
  Flick(-40);
  ASSERT_EQ(Direction(), -1);
  const vec3 arm = PositionOf("Spinner/Body/Arm");
  Script("touchdrag 0 " + At(arm) + " " + At(Around(arm, 40)) + " 0.2\nwait 0.3");
  EXPECT_EQ(Direction(), 1);
  EXPECT_GT(Speed(), 0);
  EXPECT_GT(TurnOverAFrame(), 0);
}

TEST_F(SpinnerScenario, HardFlickTurnsForwardEveryFrame) {
  Flick(-150, "Arm", 0.05f);
  ASSERT_GT(Speed(), 0);
  EXPECT_LE(Speed(), Controller()["maxRotateSpeed"].get<float>());
  for (int frame = 0; frame < 10; ++frame) {
    const float turn = TurnOverAFrame();
    EXPECT_LT(turn, 0);
    EXPECT_GT(turn, -kHalfArmSpacing) << "so it never looks as if it turned backwards";
  }
}

struct LifeCase {
  const char* what;
  float degrees, seconds;  // the sweep about the centre and its time
  float spinsAtLeast, stopsWithin;  // seconds after the release
};
void PrintTo(const LifeCase& c, std::ostream* out) { *out << c.what; }

class SpinnerLife : public SpinnerScenario, public ::testing::WithParamInterface<LifeCase> {};

// The body turns no faster than the finger went round it, and slows down by a third of a degree
// per frame every second: a spin lasts three times its speed in seconds.
TEST_P(SpinnerLife, LastsAsLongAsTheFlickWasStrong) {
  const LifeCase& c = GetParam();
  Flick(c.degrees, "Arm", c.seconds);
  const float fingerPerFrame = std::fabs(c.degrees) / c.seconds / 60;
  EXPECT_LE(std::fabs(TurnOverAFrame()), fingerPerFrame * 1.02f);
  Script("wait " + std::to_string(c.spinsAtLeast));
  EXPECT_GT(Speed(), 0);
  Script("wait " + std::to_string(c.stopsWithin - c.spinsAtLeast));
  EXPECT_EQ(Speed(), 0);
  EXPECT_EQ(TurnOverAFrame(), 0);
}

INSTANTIATE_TEST_SUITE_P(GentleToHard, SpinnerLife,
                         ::testing::Values(LifeCase{"a gentle 52 degree sweep over half a second", 52, 0.5f, 3.5f, 7},
                                           LifeCase{"a firm flick", -120, 0.2f, 20, 40},
                                           LifeCase{"a hard flick, held to the cap", -150, 0.05f, 100, 136}));

TEST_F(SpinnerScenario, GrabbingAnArmStopsTheSpinAndReleasingWithoutMovingKeepsItStopped) {
  Flick(60);
  Script("wait 0.5");
  ASSERT_GT(Speed(), 0);
  Script("down " + At(PositionOf("Spinner/Body/Arm[1]")) + "\nframes 1");
  EXPECT_EQ(Speed(), 0);
  EXPECT_TRUE(Controller()["isClickSpinner"].get<bool>());
  EXPECT_EQ(TurnOverAFrame(), 0) << "the body is held still while an arm is held";
  Script("up\nframes 1");
  EXPECT_EQ(Speed(), 0);
  Script("wait 1");
  EXPECT_EQ(TurnOverAFrame(), 0);
}

TEST_F(SpinnerScenario, DragForwardAndBackByTheSameAngleReleasesAtRest) {
  const vec3 arm = PositionOf("Spinner/Body/Arm");
  Script("down " + At(arm) + "\nframes 2\nmove " + At(Around(arm, 50)) + "\nframes 2\nmove " + At(arm) +
         "\nframes 2\nup\nframes 1");
  EXPECT_EQ(Speed(), 0);
  EXPECT_EQ(TurnOverAFrame(), 0);
}

TEST_F(SpinnerScenario, PressAndReleaseInOneFrameLeavesItAtRest) {
  Flick(-60);
  ASSERT_GT(Speed(), 0);
  Script("down " + At(PositionOf("Spinner/Body/Arm[2]")) + "\nup\nframes 1");
  const ordered_json controller = Controller();
  ASSERT_TRUE(controller["_rotateSpeed"].is_number()) << "no division by a zero drag time";
  EXPECT_EQ(controller["_rotateSpeed"].get<float>(), 0);
  EXPECT_FALSE(controller["isClickSpinner"].get<bool>());
  EXPECT_EQ(TurnOverAFrame(), 0);
}

TEST_F(SpinnerScenario, TapsOnTheBackdropOrTheBearingLeaveTheSpinGoing) {
  Flick(-60);
  const float before = Speed();
  Script("tap 0.1 0.6\nframes 1\ntapobj Spinner/Body/Bearing\nframes 1");
  EXPECT_GT(Speed(), before - 0.1f);
  EXPECT_FALSE(Controller()["isClickSpinner"].get<bool>());
  EXPECT_LT(TurnOverAFrame(), 0);
}

TEST_F(SpinnerScenario, APressInTheFrameOfTheLastReleaseStillGrabsAnArm) {
  const vec3 arm = PositionOf("Spinner/Body/Arm");
  // tap's release and drag's press land on the same frame
  Script("tap 0.1 0.6\ndrag " + At(arm) + " " + At(Around(arm, -40)) + " 0.15\nframes 1");
  EXPECT_EQ(Direction(), -1);
  EXPECT_GT(Speed(), 0);
}

TEST_F(SpinnerScenario, CentreDragCarriesTheSpinningToyAndKeepsItsDepth) {
  Flick(-60);
  const float speed = Speed();
  const vec3 start = PositionOf("Spinner");
  const vec3 target = start + vec3(-0.5f, 1.0f, 0);
  Script("drag " + At(start) + " " + At(target) + " 0.5\nframes 1");
  const vec3 moved = PositionOf("Spinner");
  EXPECT_NEAR(moved.x, target.x, 0.02f);
  EXPECT_NEAR(moved.y, target.y, 0.02f);
  EXPECT_EQ(moved.z, start.z) << "the toy keeps its depth in front of the camera";
  EXPECT_NEAR(Speed(), speed - 0.55f / 3, 0.02f) << "the spin only slowed down as usual";
  EXPECT_EQ(Direction(), -1);
  EXPECT_LT(TurnOverAFrame(), 0);
}

// Dragged by its centre towards every edge, at 9:16 and at 3:4, with the banner up: the hub stays
// under the finger until some part of the spinner would reach a widget or leave the screen, and
// from there can always be grabbed again.
TEST_F(SpinnerScenario, ACentreDragFollowsTheFingerAndKeepsTheWholeSpinnerInTheOpen) {
  constexpr float kSlack = 1, kClearance = 14;  // pixels
  const vec2 spots[] = {{0.01f, 0.01f}, {0.5f, 0.02f}, {0.99f, 0.01f}, {0.99f, 0.5f}, {0.99f, 0.99f},
                        {0.5f, 0.93f},  {0.5f, 0.99f}, {0.01f, 0.99f}, {0.01f, 0.5f}, {0.45f, 0.52f}};
  for (const ivec2 size : {ivec2(720, 1280), ivec2(720, 960)}) {
    SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
    ASSERT_TRUE(Open(Game_12Toy()));
    Screen::SetResolution(size.x, size.y, true);
    Script("wait 4");  // after the start-up splash, with the banner up
    for (const vec2 spot : spots) {
      SCOPED_TRACE(std::to_string(spot.x) + " " + std::to_string(spot.y));
      Script("drag " + At(PositionOf("Spinner")) + " " + std::to_string(spot.x) + " " + std::to_string(spot.y) +
             " 0.3\nframes 1");
      const Rect open = test::OpenArea({"btn_SetColor"});
      const vec2 hub = HubOnScreen(), finger(spot.x * size.x, (1 - spot.y) * size.y);
      const float reach = ReachOnScreen();
      for (int axis = 0; axis < 2; ++axis) {
        EXPECT_GE(hub[axis] - reach, open.min()[axis] - kSlack) << "axis " << axis;
        EXPECT_LE(hub[axis] + reach, open.max()[axis] + kSlack) << "axis " << axis;
        if (std::fabs(hub[axis] - finger[axis]) <= kSlack) continue;
        // Held back: only as far as the nearest edge of the open area towards the finger.
        const float gap = finger[axis] < hub[axis] ? hub[axis] - reach - open.min()[axis]
                                                   : open.max()[axis] - hub[axis] - reach;
        EXPECT_LE(gap, kClearance) << "axis " << axis << ": the hub stopped short of the finger";
      }
    }
    EXPECT_TRUE(Dump()["ads"]["clicks"].empty()) << "nobody pressed the banner";
  }
}

TEST_F(SpinnerScenario, ThePressOnTheHubBetweenTheArmsGrabsTheSpinner) {
  const vec3 centre = PositionOf("Spinner");
  const vec3 arm = PositionOf("Spinner/Body/Arm");
  const vec3 between = centre + Math::AngleAxis(60, {0, 0, 1}) * glm::normalize(arm - centre) * 0.72f;
  Script("down " + At(between) + "\nframes 1");
  EXPECT_TRUE(Controller()["isClickSpinner"]);
  Script("up\nframes 1");
}

TEST_F(SpinnerScenario, ASecondFingerChangesNothing) {
  const vec3 start = PositionOf("Spinner");
  Script("touch 0 began " + At(PositionOf("Spinner/Body/Arm")) + "\nframes 3\ntouch 1 began " + At(start) +
         "\nframes 3\ntouch 1 moved 0.2 0.8\nframes 3");
  EXPECT_TRUE(Controller()["isClickSpinner"].get<bool>());
  EXPECT_FALSE(Controller()["isClickMid"].get<bool>());
  Script("touch 1 ended 0.2 0.8\nframes 1\ntouch 0 ended " + At(PositionOf("Spinner/Body/Arm")) + "\nframes 1");
  EXPECT_EQ(PositionOf("Spinner"), start);
  EXPECT_EQ(Speed(), 0);
  EXPECT_EQ(TurnOverAFrame(), 0);
}

TEST_F(SpinnerScenario, ColourSwatchRecoloursTheArmsOnly) {
  const ordered_json weightBefore = Object(Dump(), "Spinner/Body/Arm/Weight")["material"];
  const ordered_json lilac = Object(Dump(), "SpinnerColors/Swatches/btn_SetColor[2]/Swatch")["fields"]["UiImage"]["color"];
  Script("wait 4\nclick SpinnerColors/Swatches/btn_SetColor[2]\nframes 1");  // after the start-up splash
  EXPECT_EQ(Object(Dump(), "Spinner/Body")["material"]["color"], lilac);
  EXPECT_EQ(Object(Dump(), "Spinner/Body/Arm/Weight")["material"], weightBefore);
  EXPECT_EQ(Speed(), 0);
}

}  // namespace
}  // namespace vindra
