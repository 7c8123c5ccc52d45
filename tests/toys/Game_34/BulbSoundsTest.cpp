// The light-bulb toy's own sound: the pop, gentle, audible and short.
#include <gtest/gtest.h>

#include "support/ClipChecks.h"
#include "toys/Game_34/BulbSounds.h"

namespace vindra::test {
namespace {

const std::vector<ClipExpectation> kBulbClips = {{"bulb_pop", 0.3, 1.0, false}};

TEST(BulbSounds, HoldExactlyThePop) { EXPECT_TRUE(HoldsExactly(BulbSounds(), kBulbClips)); }

INSTANTIATE_TEST_SUITE_P(Bulb, EveryClip, testing::ValuesIn(ClipCases(BulbSounds(), kBulbClips)), ClipCaseName);
INSTANTIATE_TEST_SUITE_P(Bulb, EveryOneShot, testing::ValuesIn(ClipCases(BulbSounds(), kBulbClips, false)),
                         ClipCaseName);

}  // namespace
}  // namespace vindra::test
