// The crocodile's own sounds: gentle, audible and of the expected length.
#include <gtest/gtest.h>

#include "support/ClipChecks.h"
#include "toys/Game_50/CrocSounds.h"

namespace vindra::test {
namespace {

const std::vector<ClipExpectation> kCrocClips = {{"croc_tooth", 0.1, 0.3, false}, {"croc_bite", 0.25, 0.6, false}};

TEST(CrocSounds, HoldsExactlyTheExpectedClips) { EXPECT_TRUE(HoldsExactly(CrocSounds(), kCrocClips)); }

INSTANTIATE_TEST_SUITE_P(Crocodile, EveryClip, testing::ValuesIn(ClipCases(CrocSounds(), kCrocClips)), ClipCaseName);
INSTANTIATE_TEST_SUITE_P(Crocodile, EveryOneShot, testing::ValuesIn(ClipCases(CrocSounds(), kCrocClips, false)),
                         ClipCaseName);

}  // namespace
}  // namespace vindra::test
