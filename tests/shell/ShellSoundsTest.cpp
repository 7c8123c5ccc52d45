// The shell's own sounds: exactly the expected clips, each gentle, audible, the expected length and repeatable.
#include <gtest/gtest.h>

#include "support/ClipChecks.h"
#include "ui/ShellSounds.h"

namespace vindra::test {
namespace {

const std::vector<ClipExpectation> kShellExpectations = {{"bubble_pop", 0.05, 0.25, false}};

TEST(ShellSounds, HoldsExactlyTheExpectedClips) { EXPECT_TRUE(HoldsExactly(ShellSounds(), kShellExpectations)); }

INSTANTIATE_TEST_SUITE_P(Shell, EveryClip, testing::ValuesIn(ClipCases(ShellSounds(), kShellExpectations)),
                         ClipCaseName);
INSTANTIATE_TEST_SUITE_P(Shell, EveryOneShot, testing::ValuesIn(ClipCases(ShellSounds(), kShellExpectations, false)),
                         ClipCaseName);

}  // namespace
}  // namespace vindra::test
