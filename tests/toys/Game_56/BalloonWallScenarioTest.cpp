// The balloon wall played like a finger: sweeps that pop every balloon once, the refill on the
// last pop, the pool of bursts, holds and one-frame taps, an empty picture list, a wall of one,
// and the settings.
#include <gtest/gtest.h>

#include <sstream>

#include "data/GameSettingMgr.h"
#include "engine/core/Objects.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SpriteRenderer.h"
#include "support/ScreenShapes.h"
#include "support/ToyScenario.h"
#include "toys/Game_56/BalloonController.h"
#include "toys/Game_56/Game_56.h"

namespace vindra {
namespace {

using nlohmann::ordered_json;

// Pops a wall of balloons, four across and five down, with scripted sweeps and taps, and checks
// what is shown, heard and kept for reuse. Row and column lead through the controller's own
// renderer list to a balloon, At turns its world position into script fractions, and Script plays
// the touch. Popped balloons go inactive until the last one brings the wall back. Burst effects
// are copies of a template, parked in the controller's _particles two seconds after use, so the
// pool tests depend on how much time their scripts let pass.
constexpr int kColumns = 4, kRows = 5;

// The helpers keep no state of their own; they find the controller anew in the open scene, so none
// of them can be used before SetUp has opened the toy.
class BalloonWallScenario : public test::ToyScenario {
 protected:
  void SetUp() override {
    ToyScenario::SetUp();
    ASSERT_TRUE(Open(Game_56Toy()));
    Script("wait 4");  // until the app's splash cover has lifted
  }

  static std::string Name(int row, int column) { return "Balloon_" + std::to_string(row) + "_" + std::to_string(column); }
  static BalloonController& Wall() { return *FindObjectOfType<BalloonController>(); }
  static GameObject& Balloon(int row, int column) {
    // The list runs row by row: row 2, column 1 is entry 2 * 4 + 1 = 9. A different order in the
    // controller would make the tests touch the wrong balloons.
    return Wall().spriteRenderers[static_cast<size_t>(row * kColumns + column)]->gameObject();
  }
  // "X Y" script fractions of where a world point shows.
  static std::string At(const vec3& world) {
    const vec3 p = Camera::Main()->WorldToScreenPoint(world);
    std::ostringstream out;
    // WorldToScreenPoint counts y from the bottom and scripts count it from the top, hence the 1 -
    // y: pixel (360, 320) becomes "0.5 0.75". The divisors fit only a 720 by 1280 screen.
    out << p.x / 720 << ' ' << 1 - p.y / 1280;
    return out.str();
  }
  static std::string At(int row, int column) { return At(Balloon(row, column).transform().Position()); }
  // A finger swept along a row, from beyond its first balloon to beyond its last.
  void SweepRow(int row) {
    const vec3 first = Balloon(row, 0).transform().Position(), last = Balloon(row, kColumns - 1).transform().Position();
    // The balloons bob, so the row's ends can stand at different heights; the sweep runs level
    // halfway between them.
    const float y = (first.y + last.y) / 2;
    Script("drag " + At(vec3(first.x - 1.2f, y, 0)) + " " + At(vec3(last.x + 1.2f, y, 0)) + " 0.3\nframes 1");
  }
  void Tap(int row, int column) { Script("tap " + At(row, column) + "\nframes 1"); }
  // Every row but the last swept, then the last row's balloons tapped one by one.
  void PopAll() {
    for (int row = 0; row < kRows - 1; ++row) SweepRow(row);
    // The twentieth pop refills the wall. A sweep would still have the finger down at that moment
    // and could pop balloons that had just come back.
    for (int column = 0; column < kColumns; ++column) Tap(kRows - 1, column);
  }
  static int Shown() {
    int shown = 0;
    for (const Ref<SpriteRenderer>& balloon : Wall().spriteRenderers) shown += balloon->gameObject().ActiveSelf();
    return shown;
  }
  // Burst effects made so far: the template's copies.
  static std::vector<ParticleSystem*> Bursts() {
    std::vector<ParticleSystem*> bursts;
    // Passing true includes inactive objects, so parked bursts are counted too; the template
    // itself is left out below.
    for (ParticleSystem* effect : FindObjectsOfType<ParticleSystem>(true))
      if (effect != Wall()._parEffect.Get()) bursts.push_back(effect);
    return bursts;
  }
  static const ordered_json& Pool(const ordered_json& dump) {
    return Fields(dump, "BalloonWall", "BalloonController")["_particles"];
  }
  static size_t Pops(const ordered_json& dump) { return CountSounds(dump, "balloon_pop"); }
  static size_t Ticks(const ordered_json& dump) { return CountHaptics(dump, "medium_impact"); }
};

TEST_F(BalloonWallScenario, EveryBalloonShowsWholeBetweenTheOverlayAndTheBanner) {
  test::AtEveryScreenShape([&] { Script("frames 1"); }, [] {
    const Rect open = test::OpenArea({"AdBanner"});
    for (const Ref<SpriteRenderer>& balloon : Wall().spriteRenderers)
      EXPECT_TRUE(test::Inside(test::ShownAt(*Camera::Main(), *balloon), open)) << balloon->gameObject().name;
  });
}

TEST_F(BalloonWallScenario, ASweepOverEveryBalloonPopsEachOnceAndTheLastPopBringsAllBack) {
  // Four swept rows of four make 16 pops and leave the last row's four balloons. Three taps then
  // leave one, so that the final pop can be watched alone.
  for (int row = 0; row < kRows - 1; ++row) SweepRow(row);
  EXPECT_EQ(Shown(), kColumns);
  EXPECT_EQ(Pops(Dump()), 16u) << "each once";
  for (int column = 0; column < kColumns - 1; ++column) Tap(kRows - 1, column);
  ASSERT_EQ(Shown(), 1);
  // No extra frame follows this tap, unlike in Tap, so the dump shows the refill at its start,
  // with the balloons still under half size.
  Script("tap " + At(kRows - 1, kColumns - 1));
  EXPECT_EQ(Shown(), kColumns * kRows) << "every balloon is back in the frame of the last pop";
  const ordered_json dump = Dump();
  EXPECT_TRUE(Fields(dump, "BalloonWall", "BalloonController")["balloonPop"].empty());
  EXPECT_EQ(Pops(dump), 20u);
  EXPECT_EQ(Ticks(dump), 20u);
  EXPECT_LT(Balloon(0, 0).transform().LocalScale().x, 0.5f) << "growing back in";
  Script("wait 0.8");
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column)
      EXPECT_EQ(Balloon(row, column).transform().LocalScale(), vec3(1)) << Name(row, column);
}

TEST_F(BalloonWallScenario, HoldingStillOnABalloonPopsItOnceAndAOneFrameTapPopsToo) {
  Script("down " + At(2, 1) + "\nwait 1\nup\nframes 1");
  EXPECT_EQ(Pops(Dump()), 1u);
  EXPECT_FALSE(Balloon(2, 1).ActiveSelf());
  // No frame runs between down and up, so the press has to count even though the finger is already
  // gone.
  Script("down " + At(3, 2) + "\nup\nframes 1");
  EXPECT_EQ(Pops(Dump()), 2u);
  EXPECT_FALSE(Balloon(3, 2).ActiveSelf());
}

TEST_F(BalloonWallScenario, BurstsAreTakenBackAfterTwoSecondsAndReusedOldestFirst) {
  for (int column = 0; column < 3; ++column) Tap(0, column);
  std::vector<ParticleSystem*> made = Bursts();
  ASSERT_EQ(made.size(), 3u) << "three pops within 2 s need three bursts";
  Script("wait 2.1");
  for (ParticleSystem* burst : made) EXPECT_FALSE(burst->gameObject().ActiveSelf()) << "parked";
  // Pool returns a reference into the dump, and this dump is a temporary. The value is copied
  // before the statement ends; a reference kept here would dangle.
  const ordered_json pool = Pool(Dump());
  ASSERT_EQ(pool.size(), 3u);
  Tap(1, 0);
  Tap(1, 1);
  const ordered_json dump = Dump();
  EXPECT_EQ(Bursts().size(), 3u) << "none made anew";
  // Bursts leave from the front: with [a, b, c] parked, two pops take a and b and leave [c].
  // Entries are object names, which is how the oldest is looked up below.
  EXPECT_EQ(Pool(dump), ordered_json::array({pool[2]})) << "the two parked longest went out";
  const ordered_json& oldest = Object(dump, pool[0].get<std::string>());
  EXPECT_TRUE(oldest["active"].get<bool>());
  const vec3 at = Balloon(1, 0).transform().Position();
  EXPECT_NEAR(oldest["position"][0].get<float>(), at.x, 1e-3f);
  // The height gets a looser tolerance than x because the balloon's position is read after the
  // pop, when it may have bobbed a little.
  EXPECT_NEAR(oldest["position"][1].get<float>(), at.y, 0.1f) << "where the balloon was, before it bobbed on";
  Script("wait 2.1");
  EXPECT_EQ(Pool(Dump()).size(), 3u);
}

TEST_F(BalloonWallScenario, AnEmptyPictureListLeavesThePicturesAsTheyWere) {
  Wall().spritesBalloon.clear();
  const std::shared_ptr<Texture> before = Wall().spriteRenderers[5]->sprite;
  PopAll();
  EXPECT_EQ(Shown(), kColumns * kRows);
  EXPECT_EQ(Wall().spriteRenderers[5]->sprite, before);
}

TEST_F(BalloonWallScenario, AWallOfOneBalloonRefillsAfterEveryPop) {
  // With a single entry in the controller's list, each pop is also the last one and has to trigger
  // the refill.
  Wall().spriteRenderers.resize(1);
  // The 0.6 s gives the balloon time to grow back before the next tap aims at it.
  for (int pop = 0; pop < 3; ++pop) Script("tap " + At(0, 0) + "\nwait 0.6");
  EXPECT_EQ(Pops(Dump()), 3u);
  EXPECT_TRUE(Balloon(0, 0).ActiveSelf());
}

TEST_F(BalloonWallScenario, WithSoundAndVibrationOffBalloonsStillPopAndBurst) {
  Script("click btn_Sound\nframes 1\nclick btn_Vibration\nframes 1");
  ASSERT_FALSE(GameSettingMgr::Instance()->IsSoundOn());
  SweepRow(2);
  const ordered_json dump = Dump();
  // One row of four is gone and nothing has refilled, which leaves 16 of the 20.
  EXPECT_EQ(Shown(), kColumns * (kRows - 1));
  EXPECT_FALSE(Bursts().empty());
  EXPECT_EQ(Pops(dump), 0u);
  EXPECT_EQ(Ticks(dump), 0u);
}

}  // namespace
}  // namespace vindra
