// The ball tray played by tilt and finger: the push of a tilt, a grab and flick, knocks that click
// above 5 and not at it, a ball sinking into a hole and popping back, and walls just outside the
// screen at 9:16 and 3:4.
#include <gtest/gtest.h>

#include "data/GameSettingMgr.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Collision2D.h"
#include "support/ToyScenario.h"
#include "toys/Game_15/Ball.h"
#include "toys/Game_15/Game_15.h"
#include "toys/Game_15/HoleWell.h"

namespace vindra {
namespace {

using nlohmann::ordered_json;

constexpr int kBalls = 6;
constexpr float kStep = 1.0f / 60;

// Ball indexes count from 0 while the object names count from 1, so BallPath(0) is
// BallTray/Ball_1.
std::string BallPath(int i) { return "BallTray/Ball_" + std::to_string(i + 1); }

// Input goes in through Script and results come back through Dump, a JSON picture of the scene at
// the moment of the call. A stored dump does not follow later scripts, so the tests take a new one
// after each step they check.
class BallTrayScenario : public test::ToyScenario {
 protected:
  void SetUp() override {
    ToyScenario::SetUp();
    ASSERT_TRUE(Open(Game_15Toy()));
    Script("wait 0.5");
  }
  static const ordered_json& Tray(const ordered_json& dump) { return Fields(dump, "BallTray", "BallController"); }
  static vec2 Velocity(const ordered_json& dump, int i) {
    const ordered_json& v = Object(dump, BallPath(i))["body"]["velocity"];
    return {v[0].get<float>(), v[1].get<float>()};
  }
  static vec2 Position(const ordered_json& dump, const std::string& path) {
    const ordered_json& p = Object(dump, path)["position"];
    return {p[0].get<float>(), p[1].get<float>()};
  }
  // Counts log lines that contain the text, not occurrences: a line holding it twice still adds 1.
  static size_t Logged(const std::string& text) {
    size_t n = 0;
    for (const LogLine& line : GlobalLog().Lines()) n += line.text.find(text) != std::string::npos;
    return n;
  }
  // Where the ball shows, as a script point, and that point moved by whole pixels.
  std::string ScreenOfBall(int i, vec2 pixels = vec2(0)) {
    // The position is read from the live object when the script text is built. After anything that
    // may move the ball, call this again instead of reusing an earlier point.
    const vec3 at = Camera::Main()->WorldToScreenPoint(Live(BallPath(i)).transform().Position());
    return ScriptPoint(vec2(at) + pixels);
  }
};

TEST_F(BallTrayScenario, ATiltOfOneGPushesEveryBallByFiveForOneStep) {
  ordered_json dump = Dump();
  // The speeds checked below are compared with a single step's push from rest, so a ball already
  // moving would spoil them.
  for (int i = 0; i < kBalls; ++i) ASSERT_EQ(Velocity(dump, i), vec2(0)) << "lying flat, nothing moves " << i;
  // The tray keeps the tilt multiplied by five, so 1 0 -1 becomes 5, 0, -5. Only x and y can show
  // up in a ball's 2D velocity, and y is 0 here.
  Script("tilt 1 0 -1\nframes 1");
  dump = Dump();
  EXPECT_EQ(Tray(dump)["_accelerometer"], ordered_json::array({5.0f, 0.0f, -5.0f}));
  Script("frames 1");  // the step that carries the force added in the last frame
  dump = Dump();
  for (int i = 0; i < kBalls; ++i) {
    const ordered_json& body = Fields(dump, BallPath(i), "Rigidbody2D");
    // Speed after one step from rest: force over mass times the step, then divided by the damping
    // term. With mass 1 and drag 0 it would be 5 / 60, about 0.083; a drag of 1 would divide that
    // by 1 + 1/60, giving about 0.082. Mass and drag come from the dump, so retuning a ball does
    // not break the test.
    const float expected = 5 / body["mass"].get<float>() * kStep / (1 + kStep * body["drag"].get<float>());
    EXPECT_NEAR(Velocity(dump, i).x, expected, 1e-5f) << i;
    EXPECT_NEAR(Velocity(dump, i).y, 0, 1e-6f) << i;
  }
}

TEST_F(BallTrayScenario, AFlickOfThirtyPixelsInTheLastFrameLeavesTheBallAtThirtyAcross) {
  Script("tap 0.5 0.25\nframes 1");
  EXPECT_TRUE(Tray(Dump())["nowObjectMove"].is_null()) << "the felt holds nothing";

  Script("down " + ScreenOfBall(0) + "\nframes 2");
  EXPECT_EQ(Tray(Dump())["nowObjectMove"], BallPath(0));
  // No frames are run between the move and the release, so the whole 30 pixels count as the last
  // frame's movement. Splitting them with a frame would leave the finger still at the release and
  // test something else.
  Script("move " + ScreenOfBall(0, {30, 0}) + "\nup\nframes 1");
  ordered_json dump = Dump();
  EXPECT_NEAR(Velocity(dump, 0).x, 30, 0.05f);
  EXPECT_NEAR(Velocity(dump, 0).y, 0, 0.05f);
  EXPECT_TRUE(Tray(dump)["nowObjectMove"].is_null());

  // The point for the third ball is worked out only after this wait has run, because each Script
  // call finishes before the next argument is built. The finger then stays put for three frames,
  // so the release has no movement to pass on.
  Script("wait 2");
  Script("down " + ScreenOfBall(2) + "\nframes 3\nup\nframes 1");
  EXPECT_EQ(Velocity(Dump(), 2), vec2(0)) << "let go where it was held: it stays";
}

TEST_F(BallTrayScenario, AKnockClicksOnlyAboveFiveAndOnlyWithSoundOn) {
  struct Knock {
    vec2 relative;
    bool clicks;
  };
  // The cases sit on both sides of the limit. (3, -4) has length exactly 5 and stays silent, which
  // rules out adding the components to 7; (0, -6) clicks, so direction and sign do not matter.
  const Knock knocks[] = {{{5.0f, 0}, false}, {{5.01f, 0}, true}, {{3, -4}, false}, {{0, -6}, true}};
  auto& ball = *Live(BallPath(1)).GetComponent<Ball>();
  size_t clicks = 0;
  for (const Knock& knock : knocks) {
    Collision2D collision;
    collision.relativeVelocity = knock.relative;
    // The handler is called directly with only the relative velocity filled in, which gives exact
    // speeds that a real collision could not be relied on to hit.
    ball.OnCollisionEnter2D(collision);
    Script("frames 1");
    // The dump's sound count is cumulative, so the expectation is a running total: 0, 1, 1, 2 over
    // the four knocks.
    clicks += knock.clicks;
    EXPECT_EQ(CountSounds(Dump(), "ball_knock"), clicks) << knock.relative.x << ", " << knock.relative.y;
  }
  Script("click btn_Sound\nframes 1");
  Collision2D hard;
  // Well above the limit, so only the sound switch can explain the unchanged count.
  hard.relativeVelocity = {0, 9};
  ball.OnCollisionEnter2D(hard);
  Script("frames 1");
  EXPECT_EQ(CountSounds(Dump(), "ball_knock"), clicks);
  EXPECT_EQ(CountHaptics(Dump(), "medium_impact"), 0u) << "knocks ask for no haptic";
}

// Held over a hole, a ball is not taken; let go there, it sinks, and comes back where it started.
TEST_F(BallTrayScenario, ABallLetGoOverAHoleSinksAndPopsBackWhereItStarted) {
  const vec2 start = Position(Dump(), BallPath(4));
  const vec3 hole = Live("BallTray/Hole_3").transform().Position();
  Script("down " + ScreenOfBall(4) + "\nframes 2");
  // The finger stays down for the whole wait, giving the hole ample time to take the ball if
  // holding did not prevent it.
  Script("move " + ScriptPointOf({hole.x, hole.y, 0}) + "\nwait 2.5");
  ordered_json dump = Dump();
  ASSERT_NEAR(glm::distance(Position(dump, BallPath(4)), vec2(hole)), 0, 0.1f) << "dragged onto the hole";
  EXPECT_TRUE(Object(dump, BallPath(4))["active"]);

  // Sinking is checked in stages: the drop sound within two frames of the release, then the ball
  // inactive and counted by the hole 0.3 s later.
  Script("up\nframes 2");
  EXPECT_EQ(CountSounds(Dump(), "ball_drop"), 1u);
  Script("wait 0.3");
  dump = Dump();
  EXPECT_FALSE(Object(dump, BallPath(4))["active"]) << "out of play";
  EXPECT_EQ(Fields(dump, "BallTray/Hole_3", "HoleWell")["_sunk"], 1);

  // The wait follows the hole's own constant, so changing the pop delay keeps the test valid; the
  // extra 1.4 s leaves time for the return to finish and the scale to be back at exactly 1.
  Script("wait " + std::to_string(HoleWell::kPopSeconds + 1.4f));
  dump = Dump();
  EXPECT_TRUE(Object(dump, BallPath(4))["active"]);
  EXPECT_NEAR(glm::distance(Position(dump, BallPath(4)), start), 0, 0.3f);
  EXPECT_EQ(Object(dump, BallPath(4))["scale"], ordered_json::array({1.0f, 1.0f, 1.0f}));
  EXPECT_EQ(CountSounds(dump, "pop"), 1u);
}

TEST_F(BallTrayScenario, EveryWallSitsOneUnitOutsideItsEdgeOfTheScreenAtNineBySixteenAndThreeByFour) {
  for (const ivec2 size : {ivec2(720, 1280), ivec2(720, 960)}) {
    SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
    Screen::SetResolution(size.x, size.y, true);
    Script("frames 1");
    const Camera& camera = *Camera::Main();
    // Viewport (0, 0) is the bottom left corner and (1, 1) the top right, both taken 10 units in
    // front of the camera. They are computed again for each size because the visible area changes
    // with the aspect.
    const vec3 low = camera.ViewportToWorldPoint({0, 0, 10}), high = camera.ViewportToWorldPoint({1, 1, 10});
    const ordered_json dump = Dump();
    EXPECT_NEAR(Position(dump, "BallTray/Wall_Top").y, high.y + 1, 1e-4f);
    EXPECT_NEAR(Position(dump, "BallTray/Wall_Bot").y, low.y - 1, 1e-4f);
    EXPECT_NEAR(Position(dump, "BallTray/Wall_Left").x, low.x - 1, 1e-4f);
    EXPECT_NEAR(Position(dump, "BallTray/Wall_Right").x, high.x + 1, 1e-4f);
  }
}

TEST_F(BallTrayScenario, WithNothingBehindTheScreenTheWallsStayAndTheMissIsToldOnce) {
  const ordered_json before = Dump();
  // With the backing inactive the wall-fitting rays have nothing to hit.
  Live("BallTray/TrayBack").SetActive(false);
  Screen::SetResolution(720, 960, true);
  Script("frames 1");
  // A second, different size gives the fit another chance to fail, so the count of 1 below shows
  // that a repeated miss is not logged again.
  Screen::SetResolution(720, 1100, true);
  Script("frames 1");
  const ordered_json after = Dump();
  for (const char* wall : {"BallTray/Wall_Top", "BallTray/Wall_Bot", "BallTray/Wall_Left", "BallTray/Wall_Right"})
    EXPECT_EQ(Object(after, wall)["position"], Object(before, wall)["position"]) << wall;
  EXPECT_EQ(Logged("a wall-fitting ray found nothing"), 1u);
}

}  // namespace
}  // namespace vindra
