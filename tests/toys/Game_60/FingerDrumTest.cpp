// The drumming's timing: one smooth tap per beat, shifted by the finger's phase.
#include <gtest/gtest.h>

#include "toys/Game_60/FingerDrum.h"

namespace vindra {
namespace {

struct TapCase {
  float beats, phase;
  float expected;
};

TEST(FingerDrumTap, RisesAndFallsOncePerBeatAfterItsPhaseAndRestsBetween) {
  constexpr float kShare = 0.3f;
  const TapCase cases[] = {
      {0, 0, 0},       {0.15f, 0, 1},    {0.3f, 0, 0},   {0.5f, 0, 0},     {1.15f, 0, 1},
      {0.45f, 0.3f, 1}, {0.15f, 0.3f, 0}, {0.05f, 0.9f, 1}, {-0.85f, 0, 1}, {0.075f, 0, 0.5f},
  };
  for (const TapCase& c : cases)
    EXPECT_NEAR(FingerDrum::Tap(c.beats, c.phase, kShare), c.expected, 1e-4f) << c.beats << " beats, phase " << c.phase;
  EXPECT_EQ(FingerDrum::Tap(0.1f, 0, 0), 0) << "a tap of no length never shows";
}

}  // namespace
}  // namespace vindra
