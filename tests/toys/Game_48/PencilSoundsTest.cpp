// The pencil sharpener's own sounds: exactly the rasp, a loop that joins without a click, and the
// stub's pop, each gentle and the expected length.
#include <gtest/gtest.h>

#include "support/ClipChecks.h"
#include "toys/Game_48/PencilSounds.h"

namespace vindra::test {
namespace {

const std::vector<ClipExpectation> kExpected = {{"pencil_shave", 1, 3, true}, {"pencil_done", 0.3, 1, false}};

TEST(PencilSounds, HoldsExactlyTheExpectedClips) { EXPECT_TRUE(HoldsExactly(PencilSounds(), kExpected)); }

INSTANTIATE_TEST_SUITE_P(Pencil, EveryClip, testing::ValuesIn(ClipCases(PencilSounds(), kExpected)), ClipCaseName);
INSTANTIATE_TEST_SUITE_P(Pencil, EveryOneShot, testing::ValuesIn(ClipCases(PencilSounds(), kExpected, false)),
                         ClipCaseName);
INSTANTIATE_TEST_SUITE_P(Pencil, EveryLoop, testing::ValuesIn(ClipCases(PencilSounds(), kExpected, true)),
                         ClipCaseName);

}  // namespace
}  // namespace vindra::test
