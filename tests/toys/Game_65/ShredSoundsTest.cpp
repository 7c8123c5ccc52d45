// The shredder toy's own sounds: paper, card and a can going through the blades.
#include <gtest/gtest.h>

#include "support/ClipChecks.h"
#include "toys/Game_65/ShredSounds.h"

namespace vindra::test {
namespace {

const std::vector<ClipExpectation> kShredClips = {
    {"paper_shred", 0.5, 1.2, false}, {"card_shred", 0.5, 1.2, false}, {"can_crunch", 0.5, 1.2, false}};

TEST(ShredSounds, HoldExactlyTheThreeTears) { EXPECT_TRUE(HoldsExactly(ShredSounds(), kShredClips)); }

INSTANTIATE_TEST_SUITE_P(Shred, EveryClip, testing::ValuesIn(ClipCases(ShredSounds(), kShredClips)), ClipCaseName);
INSTANTIATE_TEST_SUITE_P(Shred, EveryOneShot, testing::ValuesIn(ClipCases(ShredSounds(), kShredClips, false)),
                         ClipCaseName);

}  // namespace
}  // namespace vindra::test
