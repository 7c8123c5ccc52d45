// Haptic requests are recorded with their kind and time, and reach a device that can rumble.
#include <gtest/gtest.h>

#include "engine/haptics/Haptics.h"
#include "engine/headless/DumpWriter.h"
#include "support/EngineFixture.h"

namespace vindra {
namespace {

// Sends haptic requests through a live engine and checks them at two ends: the system's records,
// read directly or through the dump, and the device callback. The static Haptics calls reach the
// HapticSystem that a test has added to its engine, so it has to be added before the first
// request. The last test adds none and expects the dump to stay empty.
class HapticsTest : public test::EngineFixture {};

TEST_F(HapticsTest, RequestsAreRecordedAndForwarded) {
  HapticSystem& haptics = engine->AddSystem<HapticSystem>();
  std::vector<HapticKind> felt;
  haptics.SetDevice([&](HapticKind kind) { felt.push_back(kind); });
  // Thirty frames bring the clock to 0.5 s, so a recorded time can be told from a zero default.
  Frames(30);
  Haptics::Play(HapticKind::MediumImpact);
  Haptics::Vibrate();
  auto dump = BuildDump(*engine);
  ASSERT_EQ(dump["haptics"].size(), 2u);
  EXPECT_EQ(dump["haptics"][0]["kind"], "medium_impact");
  EXPECT_NEAR(dump["haptics"][0]["time"].get<double>(), 0.5, 1e-6);
  EXPECT_EQ(dump["haptics"][1]["kind"], "vibrate");
  EXPECT_EQ(felt, (std::vector<HapticKind>{HapticKind::MediumImpact, HapticKind::Vibrate}));
}

TEST_F(HapticsTest, KindsKeepTheFacilitysNumberingAndNoneAsksForNothing) {
  const std::vector<std::pair<HapticKind, const char*>> kinds = {
      {HapticKind::Selection, "selection"},       {HapticKind::Success, "success"},
      {HapticKind::Warning, "warning"},           {HapticKind::Failure, "failure"},
      {HapticKind::LightImpact, "light_impact"},  {HapticKind::MediumImpact, "medium_impact"},
      {HapticKind::HeavyImpact, "heavy_impact"},  {HapticKind::RigidImpact, "rigid_impact"},
      {HapticKind::SoftImpact, "soft_impact"},    {HapticKind::None, "none"}};
  // The table index is also the expected enum value, so Selection is 0 and None is 9; a kind
  // inserted in the middle would fail here.
  for (size_t i = 0; i < kinds.size(); ++i) {
    EXPECT_EQ(static_cast<int>(kinds[i].first), static_cast<int>(i));
    EXPECT_STREQ(HapticKindName(kinds[i].first), kinds[i].second);
  }
  HapticSystem& haptics = engine->AddSystem<HapticSystem>();
  int felt = 0;
  haptics.SetDevice([&](HapticKind) { ++felt; });
  Haptics::Play(HapticKind::None);
  EXPECT_TRUE(haptics.Records().empty());
  EXPECT_EQ(felt, 0);
}

TEST_F(HapticsTest, WithoutTheSystemRequestsAreDropped) {
  Haptics::Play(HapticKind::HeavyImpact);
  EXPECT_TRUE(BuildDump(*engine)["haptics"].empty());
}

}  // namespace
}  // namespace vindra
