// The corn toy's own sounds: exactly the pop and the rustle, each gentle and the expected length;
// the pop is quiet enough that the four of a wide rub together stay gentle.
#include <gtest/gtest.h>

#include "support/ClipChecks.h"
#include "toys/Game_18/CornSounds.h"

namespace vindra::test {
namespace {

const std::vector<ClipExpectation> kExpected = {{"kernel_pop", 0.04, 0.2, false}, {"husk_rustle", 0.3, 0.9, false}};

TEST(CornSounds, HoldsExactlyTheExpectedClips) { EXPECT_TRUE(HoldsExactly(CornSounds(), kExpected)); }

TEST(CornSounds, FourPopsAtOnceStayBelowTheLoudestPeak) {
  const AudioClip pop = Synthesise(CornSounds()[0]);
  EXPECT_LT(4 * Peak(pop.samples), kMaxClipPeak);
}

INSTANTIATE_TEST_SUITE_P(Corn, EveryClip, testing::ValuesIn(ClipCases(CornSounds(), kExpected)), ClipCaseName);
INSTANTIATE_TEST_SUITE_P(Corn, EveryOneShot, testing::ValuesIn(ClipCases(CornSounds(), kExpected, false)),
                         ClipCaseName);

}  // namespace
}  // namespace vindra::test
