// The stress ball: the bump rule, and the ball played as a finger does (bumps swelling towards the
// finger, the squish while it rubs, the shrink on release, the sound switch, the looks).
#include <gtest/gtest.h>

#include <cmath>

#include "data/GameSettingMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/graphics/Camera.h"
#include "support/OpenArea.h"
#include "support/ToyScenario.h"
#include "toys/Game_58/DiseaseBallToyController.h"
#include "toys/Game_58/Game_58.h"

namespace vindra {
namespace {

using nlohmann::ordered_json;

// Checks the bump-size rule first as a plain function, from a table of distances, and then as
// scripted touches on the running toy. Each scenario opens the toy in SetUp, plays a script, and
// reads the result either from the live bump transforms or from a JSON dump. Sound counts in a
// dump add up over the whole scenario, so later checks subtract the squishes that earlier presses
// started.
struct BumpCase {
  float distance, scale;
};

TEST(BumpRuleTest, BumpsSwellByNearnessWithinTheirLimits) {
  // The expected sizes fit 0.35 / (0.9 * distance), held between 0.01 and 0.35. At 2 that gives
  // 0.35 / 1.8 = 0.194; at 1.11 it would be just over 0.35 and is capped; at 38.9 it has just
  // reached the floor. Distance 0 must give the cap too.
  for (const BumpCase c : {BumpCase{0, 0.35f}, {0.5f, 0.35f}, {1.11f, 0.35f}, {2, 0.35f / 1.8f}, {3.5f, 0.1111f},
                           {38.9f, 0.01f}, {100, 0.01f}}) {
    SCOPED_TRACE(c.distance);
    EXPECT_NEAR(DiseaseBallToyController::BumpScale(c.distance), c.scale, 1e-4f);
  }
  EXPECT_NEAR(DiseaseBallToyController::ShrinkSeconds(vec3(0.35f)), 0.0459f, 1e-4f);
  EXPECT_LT(DiseaseBallToyController::ShrinkSeconds(vec3(0.01f)), 1e-3f);
}

class StressBallScenario : public test::ToyScenario {
 protected:
  void SetUp() override {
    ToyScenario::SetUp();
    // A fatal failure here makes gtest skip the test body, so no scenario runs against a toy that
    // did not open.
    ASSERT_TRUE(Open(Game_58Toy()));
    Script("wait 2.5");  // the start-up splash covers the screen for its first 4 s
  }
  static const DiseaseBallToyController& Controller() { return *FindObjectOfType<DiseaseBallToyController>(); }
  // The smallest and the largest bump.
  static bool AllAt(float scale) {
    // If the smallest and the largest bump both match, every bump between them does. Only the x
    // scale is compared.
    const vec2 range = ScaleRange();
    return std::abs(range.x - scale) < 1e-6f && std::abs(range.y - scale) < 1e-6f;
  }
  static vec2 ScaleRange() {
    // The range starts inside out, so the first bump sets both ends. With no bumps it stays that
    // way and AllAt is false for any real scale.
    vec2 range(1e9f, -1e9f);
    for (const Transform* bump : Controller()._tranBalls)
      range = {std::min(range.x, bump->LocalScale().x), std::max(range.y, bump->LocalScale().x)};
    return range;
  }
  static size_t Squishes(const ordered_json& dump) { return CountSounds(dump, "stress_ball_squish"); }
  // The reference points into the dump, so the dump must outlive its use.
  static const ordered_json& Squish(const ordered_json& dump) { return Object(dump, "DiseaseBallToyController")["audio"][0]; }
  // The bump that faces the camera most directly, and the one on the far side of the ball.
  static const Transform* BumpFacing(float towardsCamera) {
    const Transform* best = nullptr;
    // Lower than any cosine, so the first bump is always taken and the result is null only when
    // there are no bumps.
    float bestDot = -2;
    const vec3 view = glm::normalize(Camera::Main()->transform().Position());
    for (const Transform* bump : Controller()._tranBalls) {
      // Passing -1 flips the sign of the dot product, so the same search for the largest value
      // finds the bump facing away.
      const float d = glm::dot(glm::normalize(bump->Position() - vec3(0, 0.45f, 0)), view) * towardsCamera;
      if (d > bestDot) bestDot = d, best = bump;
    }
    return best;
  }
};

TEST_F(StressBallScenario, APressSwellsTheBumpsNearTheFingerMostAndAReleaseShrinksEveryOneToRest) {
  EXPECT_TRUE(AllAt(0.01f)) << "at rest";
  Script("down 0.5 0.42\nframes 3");
  EXPECT_NEAR(BumpFacing(1)->LocalScale().x, 0.35f, 1e-6f) << "under the finger";
  // By the rule, 4 units gives 0.35 / 3.6 = 0.097; the bound of 0.11 is met from about 3.5 units
  // on.
  EXPECT_LT(BumpFacing(-1)->LocalScale().x, 0.11f) << "behind the ball, some 4 units off";
  EXPECT_GT(BumpFacing(-1)->LocalScale().x, 0.01f);
  // Longer than the slowest shrink, which takes about 0.046 s from full size.
  Script("up\nwait 0.1");
  EXPECT_TRUE(AllAt(0.01f));
  EXPECT_EQ(Controller().squashTarget->LocalScale().z < 1, false) << "the squash is on its way back";
}

TEST_F(StressBallScenario, APressOffTheBallChangesNoBumpAndItsReleaseStillPausesTheSquish) {
  Script("down 0.5 0.42\nwait 0.1\nup\nwait 0.2");
  // The snapshot is taken while the finger is still down, because after the release the bumps
  // would be back at rest whatever the press had done.
  Script("down 0.5 0.15\nwait 0.5\nsnapshot beside\nup\nframes 2");
  const ordered_json dump = Dump();
  for (const ordered_json& o : dump["snapshots"]["beside"]["objects"])
    if (o["path"].get<std::string>().find("/Bump_") != std::string::npos) {
      EXPECT_NEAR(o["scale"][0].get<float>(), 0.01f, 1e-6f) << o["path"];
    }
  EXPECT_EQ(Squish(dump)["playing"], false);
}

// A finger resting on the ball lets a playing squish play on (it used to restart it every frame);
// one rubbing across the ball starts it again each time it has ended.
TEST_F(StressBallScenario, ARestingFingerLetsTheSquishPlayOnAndARubbingOneKeepsItGoing) {
  Script("down 0.5 0.42\nwait 0.3");
  EXPECT_EQ(Squish(Dump())["playing"], true);
  // This makes a full second of resting, well past the 0.55 s clip, so a restart would show up as
  // a second squish.
  Script("wait 0.7");
  EXPECT_EQ(Squishes(Dump()), 1u) << "one start, then the finger rests";
  Script("up\nframes 1\ndown 0.45 0.5\nwait 0.2\nup\nframes 1");
  EXPECT_EQ(Squish(Dump())["paused"], true) << "lifted while it plays";
  std::string rub = "down 0.4 0.4\n";
  // The finger sweeps between 0.2 and 0.6 of the width and moves on nearly every frame.
  for (int i = 0; i < 60; ++i) rub += "move " + std::to_string(0.4f + 0.2f * std::sin(i * 0.4f)) + " 0.4\nframes 1\n";
  Script(rub);
  // Takes off the two squishes started before the rub: the resting press and the short one after
  // it.
  const size_t rubbed = Squishes(Dump()) - 2;
  EXPECT_GE(rubbed, 2u) << "a clip of 0.55 s, started again after it ends, over a second of rubbing";
  // More than three would mean that the clip was restarted before it had ended.
  EXPECT_LE(rubbed, 3u);
}

TEST_F(StressBallScenario, WithSoundOffTheSquishIsMutedAtOnce) {
  // The finger stays down, so the switch is clicked in the middle of a press.
  Script("down 0.5 0.42\nframes 2");
  EXPECT_EQ(Squish(Dump())["muted"], false);
  Script("click btn_Sound\nframes 1");
  EXPECT_EQ(Squish(Dump())["muted"], true);
  EXPECT_EQ(CountHaptics(Dump(), "medium_impact"), 0u) << "the ball asks for no haptics";
}

TEST_F(StressBallScenario, ALookChangesTheBallAndItsBumpsAndTheBallStaysInTheOpen) {
  Script("click btn_Mint\nframes 1");
  const ordered_json dump = Dump();
  EXPECT_EQ(Object(dump, "StressBall/Squash/Body")["material"]["texture"], "ball_mint");
  EXPECT_EQ(Object(dump, "StressBall/Squash/Bump_0")["material"]["texture"], "ball_mint");
  for (const ivec2 size : {ivec2(720, 1280), ivec2(720, 960)}) {
    Screen::SetResolution(size.x, size.y, true);
    // Runs a frame at the new size before anything is measured; the open area is also worked out
    // anew for each size.
    Script("frames 1");
    const Rect open = test::OpenArea({"btn_Candy", "btn_Mint", "btn_Lilac", "Chosen"});
    for (const MeshRenderer* renderer : FindObjectsOfType<MeshRenderer>())
      if (renderer->gameObject().name == "Body") {
        EXPECT_TRUE(test::Inside(test::OnScreen(*Camera::Main(), *renderer), open)) << size.x << "x" << size.y;
      }
  }
}

}  // namespace
}  // namespace vindra
