// The spinner's arithmetic: swept angle, release speed and direction, slow-down.
#include <gtest/gtest.h>

#include <cmath>

#include "toys/Game_12/SpinRules.h"

namespace vindra {
namespace {

// Checks the spinner's arithmetic as plain functions, without a scene or a frame loop. They follow
// a drag in order: the angle it sweeps around the pivot, the speed and direction it leaves behind,
// and how that speed dies away; a last test covers where the hub may sit. The sign of a turn is
// carried by the swept angle and the direction, while the speed is a size that is zero or more.
struct SweepCase {
  const char* what;
  vec3 pivot, from, to;
  float degrees;
};
void PrintTo(const SweepCase& c, std::ostream* out) { *out << c.what; }

class SweptAngle : public ::testing::TestWithParam<SweepCase> {};

// The angle is measured at the pivot. Around (100, 100), going from (200, 100) to (100, 200) turns
// the arm (100, 0) into (0, 100); the cross product is positive, so the result is +90, and the
// reverse gives -90. An arm of no length gives 0.
TEST_P(SweptAngle, IsSignedByTheCrossProductAndAtMost180) {
  const SweepCase& c = GetParam();
  EXPECT_NEAR(SpinRules::SweptAngle(c.pivot, c.from, c.to), c.degrees, 1e-3f) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SweptAngle,
    ::testing::Values(
        SweepCase{"anticlockwise quarter", {100, 100, 0}, {200, 100, 0}, {100, 200, 0}, 90},
        SweepCase{"clockwise quarter", {100, 100, 0}, {100, 200, 0}, {200, 100, 0}, -90},
        SweepCase{"lengths do not matter", {100, 100, 0}, {300, 100, 0}, {150, 150, 0}, 45},
        SweepCase{"no movement", {100, 100, 0}, {200, 300, 0}, {200, 300, 0}, 0},
        SweepCase{"a move up right of the pivot is anticlockwise", {100, 100, 0}, {200, 100, 0}, {200, 200, 0}, 45},
        SweepCase{"the same move left of the pivot is clockwise", {300, 100, 0}, {200, 100, 0}, {200, 200, 0}, -45},
        SweepCase{"a pointer on the pivot sweeps nothing", {100, 100, 0}, {100, 100, 0}, {200, 100, 0}, 0}));

TEST(SweptAngleLimit, NeverExceedsHalfATurn) {
  EXPECT_NEAR(std::fabs(SpinRules::SweptAngle({0, 0, 0}, {10, 0, 0}, {-10, 0.001f, 0})), 180, 0.01f);
  // Just past half a turn the shorter way round is reported: 180.06 degrees anticlockwise becomes
  // -179.94.
  EXPECT_NEAR(SpinRules::SweptAngle({0, 0, 0}, {10, 0, 0}, {-10, -0.01f, 0}), -179.94f, 0.01f);
}

struct ReleaseCase {
  const char* what;
  float swept, seconds, speed;
};
void PrintTo(const ReleaseCase& c, std::ostream* out) { *out << c.what; }

class ReleaseSpeed : public ::testing::TestWithParam<ReleaseCase> {};

// Size of the sweep over the seconds, over 60, then capped by the last argument: 120 degrees in
// 0.2 seconds is 600 a second, or 10 a frame, while 900 in 0.1 would be 150 and is held at 45.
TEST_P(ReleaseSpeed, IsTheDragsDegreesPerSecondSpreadOverSixtyFramesCapped) {
  const ReleaseCase& c = GetParam();
  const float speed = SpinRules::ReleaseSpeed(c.swept, c.seconds, 45);
  // A press and release in one frame would divide 0 by 0, and this names that failure plainly.
  EXPECT_FALSE(std::isnan(speed)) << c.what;
  EXPECT_FLOAT_EQ(speed, c.speed) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, ReleaseSpeed,
                         ::testing::Values(ReleaseCase{"anticlockwise sweep", 30, 1.5f, 20.0f / 60},
                                           ReleaseCase{"clockwise sweep gives the same size", -30, 1.5f, 20.0f / 60},
                                           ReleaseCase{"a gentle sweep turns as fast as the finger", 52, 0.5f, 104.0f / 60},
                                           ReleaseCase{"a firm flick", 120, 0.2f, 10},
                                           ReleaseCase{"no sweep rests", 0, 2, 0},
                                           ReleaseCase{"no drag time rests", 30, 0, 0},
                                           ReleaseCase{"press and release in one frame rests", 0, 0, 0},
                                           ReleaseCase{"a hard flick is capped", 900, 0.1f, 45},
                                           ReleaseCase{"a hard flick the other way is capped", -900, 0.1f, 45}));

// The second argument is the current direction, returned unchanged when the sweep is 0.
TEST(ReleaseDirection, FollowsTheSweepAndAZeroSweepKeepsIt) {
  EXPECT_EQ(SpinRules::ReleaseDirection(5, -1), 1);
  EXPECT_EQ(SpinRules::ReleaseDirection(-5, 1), -1);
  EXPECT_EQ(SpinRules::ReleaseDirection(0, -1), -1);
  EXPECT_EQ(SpinRules::ReleaseDirection(0, 1), 1);
}

TEST(DecayedSpeed, FallsByAThirdPerSecondLinearly) {
  float speed = 10;
  // 180 steps of a sixtieth are three seconds, each costing a third: 10 - 1 = 9. The single
  // 30-second step below takes off 10 in the same way, so the loss does not depend on the frame
  // rate.
  for (int frame = 0; frame < 180; ++frame) speed = SpinRules::DecayedSpeed(speed, 1.0f / 60);
  EXPECT_NEAR(speed, 9, 1e-4f);
  EXPECT_FLOAT_EQ(SpinRules::DecayedSpeed(20, 30), 10);
  EXPECT_FLOAT_EQ(SpinRules::DecayedSpeed(5, 0), 5);
}

TEST(DecayedSpeed, NeverGoesBelowZero) {
  // 0.1 less a third would be negative, so it stops at 0 and the spinner cannot start turning
  // backwards.
  EXPECT_EQ(SpinRules::DecayedSpeed(0.1f, 1), 0);
  EXPECT_EQ(SpinRules::DecayedSpeed(0, 1.0f / 60), 0);
}

// The circle's radius is 2, so in a 10 by 12 area the hub may lie from 2 to 8 across and 2 to 10
// up: (30, 11) becomes (8, 10). Each axis is settled alone: an area 3 wide cannot hold a circle 4
// across, so x takes the middle, 1.5, and y stays at 6.
TEST(HubInside, KeepsTheWholeCircleInsideTheAreaAndCentresItWhereItCannotFit) {
  struct Case {
    const char* what;
    vec2 wanted;
    Rect area;
    vec2 hub;
  };
  const Case cases[] = {
      {"inside: exactly where wanted", {5, 6}, {0, 0, 10, 12}, {5, 6}},
      {"past the left and bottom edges", {-3, 0.5f}, {0, 0, 10, 12}, {2, 2}},
      {"past the right and top edges", {30, 11}, {0, 0, 10, 12}, {8, 10}},
      {"narrower than the circle: the middle across", {1, 6}, {0, 0, 3, 12}, {1.5f, 6}},
  };
  for (const Case& c : cases) EXPECT_EQ(SpinRules::HubInside(c.wanted, c.area, 2), c.hub) << c.what;
}

}  // namespace
}  // namespace vindra
