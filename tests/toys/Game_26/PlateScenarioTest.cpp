// The plate toy played like a finger: a tap throws a plate at the tapped spot, where it crashes
// into flying shards with one sound; five seconds later nothing of the throw is left, of either
// kind; a long spell of throwing keeps the number of bodies bounded.
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "support/ToyScenario.h"
#include "toys/Game_26/DragPlate.h"
#include "toys/Game_26/Game_26.h"
#include "toys/Game_26/PlateDestroy.h"

namespace vindra::test {
namespace {

class PlateScenarioTest : public ToyScenario {
 protected:
  void SetUp() override {
    ToyScenario::SetUp();
    ASSERT_TRUE(Open(Game_26Toy()));
    thrower = DragPlate::Instance();
    ASSERT_NE(thrower, nullptr);
  }
  // Plates and their pieces: everything that carries PlateDestroy.
  static std::vector<nlohmann::ordered_json> Dishes(const nlohmann::ordered_json& dump) {
    std::vector<nlohmann::ordered_json> out;
    for (const auto& o : dump["objects"])
      if (o["fields"].contains("PlateDestroy")) out.push_back(o);
    return out;
  }
  static size_t Bodies(const nlohmann::ordered_json& dump) {
    size_t n = 0;
    for (const auto& o : dump["objects"]) n += o.contains("body");
    return n;
  }
  DragPlate* thrower = nullptr;
};

TEST_F(PlateScenarioTest, ATapThrowsAPlateThatCrashesIntoFlyingShardsWithOneSound) {
  Script("tap 0.5 0.45\nwait 1");
  const auto dump = Dump();
  const auto dishes = Dishes(dump);
  ASSERT_GE(dishes.size(), 2u) << "the plate broke";
  for (const auto& piece : dishes) {
    EXPECT_TRUE(piece["fields"]["PlateDestroy"]["isDone"]);
    EXPECT_EQ(piece["fields"]["ShatterTool"]["generation"], 2);
    EXPECT_FALSE(piece["body"]["kinematic"]);
  }
  EXPECT_EQ(CountSounds(dump, "porcelain_shatter"), 1u) << "the pieces' own contacts make no second crash";
  float spread = 0;
  for (const auto& a : dishes)
    for (const auto& b : dishes)
      for (int axis = 0; axis < 3; ++axis)
        spread = std::max(spread, std::fabs(a["position"][axis].get<float>() - b["position"][axis].get<float>()));
  EXPECT_GT(spread, 0.8f) << "the shards flew apart";
}

TEST_F(PlateScenarioTest, FiveSecondsAfterItsThrowNothingOfAPlateIsLeft) {
  Script("tap 0.5 0.45\nwait 4.4");
  EXPECT_FALSE(Dishes(Dump()).empty());
  Script("wait 0.65");
  EXPECT_TRUE(Dishes(Dump()).empty());
  EXPECT_EQ(thrower->ThrowCount(), 0u);
}

// The mend: pieces of a plate thrown on its own used to stay for good, four bodies a plate.
TEST_F(PlateScenarioTest, AMinuteOfThrowingKeepsTheBodiesBoundedAndLeavesNothingBehind) {
  size_t most = 0;
  for (int second = 0; second < 60; ++second) {
    for (int i = 0; i < 5; ++i) Script("tap " + std::to_string(0.2f + 0.12f * i) + " 0.5\nwait 0.2");
    most = std::max(most, Bodies(Dump()));
  }
  // Up to eight pieces a throw in play, and the pieces of the few throws still shrinking away.
  EXPECT_LE(most, static_cast<size_t>((thrower->maxThrows + 4) * 8));
  EXPECT_GE(CountSounds(Dump(), "porcelain_shatter"), 120u) << "plates kept breaking";
  Script("wait 5.1");
  const auto after = Dump();
  EXPECT_TRUE(Dishes(after).empty());
  EXPECT_EQ(Bodies(after), 0u);
}

TEST_F(PlateScenarioTest, ThrowsGainTheirForceOnceAndFasterTowardsFartherSpots) {
  const auto launch = [&](float y) {
    Script("tap 0.5 " + std::to_string(y) + "\nframes 2");
    const Rigidbody* body = nullptr;
    for (PlateDestroy* plate : FindObjectsOfType<PlateDestroy>())
      if (!plate->isDone) body = plate->GetComponent<Rigidbody>();
    EXPECT_NE(body, nullptr);
    const vec3 expected = (thrower->raycastHit.point - thrower->posStart) * thrower->speed * Time::FixedDeltaTime() *
                          Time::FixedDeltaTime() / body->Mass();
    EXPECT_NEAR(body->Velocity().z, expected.z, 0.02f);
    Script("wait 5.1");
    return body ? expected.z : 0.0f;
  };
  const float nearer = launch(0.75f);
  const float farther = launch(0.4f);
  EXPECT_GT(farther, nearer * 1.2f);
}

// The mend: the random planes went through the centre of what the plate hit, metres away for a
// floor, and missed the plate, which then stayed whole.
TEST_F(PlateScenarioTest, APlateLandingFarFromTheFloorsMiddleStillBreaks) {
  GameObject* plate = Resources::Instantiate(thrower->lstPlates.front());
  ASSERT_NE(plate, nullptr);
  plate->transform().SetPosition({6, 1.5f, 3});
  Script("wait 1");
  EXPECT_GE(Dishes(Dump()).size(), 3u);
}

TEST_F(PlateScenarioTest, ATapWhoseRayReachesNothingThrowsNothing) {
  thrower->rangeCheck = 1;
  Script("tap 0.5 0.45\nwait 0.5");
  EXPECT_TRUE(Dishes(Dump()).empty());
  EXPECT_EQ(thrower->ThrowCount(), 0u);
}

TEST_F(PlateScenarioTest, WithSoundOffAPlateStillBreaksSilently) {
  Script("click btn_Sound\nframes 1\ntap 0.5 0.45\nwait 1");
  const auto dump = Dump();
  EXPECT_GE(Dishes(dump).size(), 2u);
  EXPECT_EQ(CountSounds(dump, "porcelain_shatter"), 0u);
}

}  // namespace
}  // namespace vindra::test
