// The aquarium as a player watches and taps it: a fish sets out every second and swims across,
// a tapped fish turns and darts off once, with a blub and a tick for every tap, and a fish that
// reaches an exit waits in the pool, once, for its next crossing.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "support/OpenArea.h"
#include "support/ToyScenario.h"
#include "toys/Game_59/AquariumController.h"
#include "toys/Game_59/Fish.h"
#include "toys/Game_59/Game_59.h"

namespace vindra {
namespace {

using nlohmann::ordered_json;

class AquariumScenario : public test::ToyScenario {
 protected:
  void SetUp() override {
    ToyScenario::SetUp();
    ASSERT_TRUE(Open(Game_59Toy()));
  }
  static AquariumController& Controller() { return *AquariumController::Instance(); }
  static std::vector<Fish*> AllFish() { return FindObjectsOfType<Fish>(true); }
  static size_t Swimming() {
    size_t n = 0;
    for (const Fish* fish : AllFish()) n += fish->gameObject().ActiveSelf();
    return n;
  }
  // A fish well inside the view, or null.
  static Fish* FishInView() {
    for (Fish* fish : AllFish()) {
      const vec3 p = fish->transform().Position();
      if (fish->gameObject().ActiveSelf() && std::abs(p.x) < 1.5f && std::abs(p.y) < 2.2f) return fish;
    }
    return nullptr;
  }
  void TapOn(const Fish& fish) {
    const vec3 p = Camera::Main()->WorldToScreenPoint(fish.transform().Position());
    Script("tap " + std::to_string(p.x / 720) + " " + std::to_string(1 - p.y / 1280));
  }
  static size_t Blubs(const ordered_json& dump) {
    return CountSounds(dump, "fish_blub") + CountSounds(dump, "fish_blub_high");
  }
};

// Spawn points stand clear of the exits: every fish set out is still swimming a moment later.
TEST_F(AquariumScenario, AFishSetsOutAtOnceAndOneMoreEverySecondEachStillSwimmingAMomentLater) {
  EXPECT_EQ(AllFish().size(), 1u) << "the first as soon as the scene starts";
  for (int second = 1; second <= 6; ++second) {
    Script("wait 1");
    EXPECT_EQ(AllFish().size(), static_cast<size_t>(second + 1));
    EXPECT_EQ(Swimming(), AllFish().size());
    EXPECT_TRUE(Controller().PoollingFish().Objects().empty());
  }
}

TEST_F(AquariumScenario, FishFromTheLeftFaceRightAndSwimThatWayAndFishFromTheRightTheOtherWay) {
  Script("wait 5");
  int fromLeft = 0, fromRight = 0;
  for (Fish* fish : AllFish()) {
    const float y = fish->transform().EulerAngles().y;
    const float x = fish->transform().Position().x;
    Script("frames 30");
    const float moved = fish->transform().Position().x - x;
    if (std::abs(y - 180) < 1e-3f) {
      ++fromLeft;
      EXPECT_NEAR(moved, 30 * fish->_speed, 1e-4f);
    } else {
      ++fromRight;
      EXPECT_NEAR(y, 0, 1e-3f);
      EXPECT_NEAR(moved, -30 * fish->_speed, 1e-4f);
    }
    EXPECT_GE(fish->_speed, 0.01f);
    EXPECT_LE(fish->_speed, 0.02f);
  }
  EXPECT_GT(fromLeft, 0);
  EXPECT_GT(fromRight, 0);
}

TEST_F(AquariumScenario, ATappedFishTurnsAndDartsOffThreeTimesFasterOnceButEveryTapIsHeardAndFelt) {
  Script("wait 2.5");  // the start-up splash covers the screen for its first 4 s
  Fish* fish = nullptr;
  for (int i = 0; i < 20 && !fish; ++i) {
    Script("wait 0.5");
    fish = FishInView();
  }
  ASSERT_TRUE(fish);
  const float speed = fish->_speed, heading = fish->transform().EulerAngles().y;
  TapOn(*fish);
  Script("frames 1");
  EXPECT_TRUE(fish->isClick);
  EXPECT_NEAR(fish->_speed, 3 * speed, 1e-6f);
  EXPECT_NEAR(std::abs(Math::DeltaAngle(heading, fish->transform().EulerAngles().y)), 180, 1e-3f);
  TapOn(*fish);
  Script("frames 1");
  EXPECT_NEAR(fish->_speed, 3 * speed, 1e-6f) << "a second tap changes nothing";
  const ordered_json dump = Dump();
  EXPECT_EQ(Blubs(dump), 2u);
  EXPECT_EQ(CountHaptics(dump, "medium_impact"), 2u);
  Script("tap 0.5 0.12\nframes 1");  // open water above the fish
  EXPECT_EQ(Blubs(Dump()), 2u);
}

// Fish swim between the overlay's buttons and the banner, at the highest and the lowest heights a
// spawn draws, in both lanes.
TEST_F(AquariumScenario, FishSwimInTheOpenAtEveryHeightTheyAreGiven) {
  Fish& fish = *AllFish()[0];
  for (const ivec2 size : {ivec2(720, 1280), ivec2(720, 960)}) {
    Screen::SetResolution(size.x, size.y, true);
    Script("frames 1");
    const Rect open = test::OpenArea({});
    for (const Transform* lane : {Controller().posLeft, Controller().posRight})
      for (const float height : {-AquariumController::kSpawnHeight, AquariumController::kSpawnHeight}) {
        fish.transform().SetPosition({0, height, lane->Position().z});
        EXPECT_TRUE(test::Inside(test::OnScreen(*Camera::Main(), *fish.GetComponent<MeshRenderer>()), open))
            << "height " << height << " lane " << lane->gameObject().name << " at " << size.y;
      }
  }
}

struct TurnCase {
  float headingDegrees, turnsTo;
};

TEST_F(AquariumScenario, AStartledFishTurnsByTheHeadingItReadsBack) {
  Fish& fish = *AllFish()[0];
  for (const TurnCase c : {TurnCase{175, 0}, {185, 0}, {165, 180}, {0, 180}, {350, 180}}) {
    SCOPED_TRACE(c.headingDegrees);
    fish.isClick = false;
    fish.transform().SetEulerAngles({0, c.headingDegrees, 0});
    fish.OnInteractive();
    EXPECT_NEAR(fish.transform().EulerAngles().y, c.turnsTo, 1e-3f);
  }
}

TEST_F(AquariumScenario, AFishAtAnExitIsParkedOnceAndSetsOutAgainFromThePool) {
  Script("frames 2");
  Fish& first = *AllFish()[0];
  first.transform().SetPosition({8, 0, 0});
  Script("frames 2");
  EXPECT_FALSE(first.gameObject().ActiveSelf());
  ASSERT_EQ(Controller().PoollingFish().Objects().size(), 1u);
  Controller().AddPooling(first.gameObject());
  EXPECT_EQ(Controller().PoollingFish().Objects().size(), 1u) << "never twice";
  const size_t kinds = AllFish().size();
  Script("wait 1");
  EXPECT_EQ(AllFish().size(), kinds) << "the next fish is the parked one";
  EXPECT_TRUE(first.gameObject().ActiveSelf());
  EXPECT_FALSE(first.isClick);
  EXPECT_LT(std::abs(first.transform().Position().x), 6) << "back at a spawn point";
}

}  // namespace
}  // namespace vindra
