// Tolerance welding: near points share the first id, also across hash-cell walls; far points do not.
#include <gtest/gtest.h>

#include "engine/geometry/PointWelder.h"

namespace vindra {
namespace {

struct WeldCase {
  const char* name;
  float tolerance;
  vec3 first, second;
  bool welded;
};

void PrintTo(const WeldCase& c, std::ostream* os) { *os << c.name; }

// Cells are twice the tolerance wide, so with 0.01 there are walls at 0 and 0.02.
const WeldCase kCases[] = {
    {"same_cell_within", 0.01f, {0.001f, 0, 0}, {0.006f, 0, 0}, true},
    {"across_a_wall", 0.01f, {0.0199f, 0, 0}, {0.0201f, 0, 0}, true},
    {"across_the_zero_wall_on_every_axis", 0.01f, {-1e-7f, -1e-7f, -1e-7f}, {1e-7f, 1e-7f, 1e-7f}, true},
    {"just_too_far", 0.01f, {0, 0, 0}, {0.0101f, 0, 0}, false},
    {"far_on_one_axis_only", 0.01f, {0, 0, 0}, {0.001f, 0.5f, 0}, false},
    {"exact_duplicates_without_tolerance", 0, {1, 2, 3}, {1, 2, 3}, true},
    {"nearly_equal_without_tolerance", 0, {1, 2, 3}, {1, 2, 3.0000005f}, false},
};

class Weld : public ::testing::TestWithParam<WeldCase> {};

TEST_P(Weld, JoinsPointsWithinTheTolerance) {
  const WeldCase& c = GetParam();
  PointWelder welder(c.tolerance);
  EXPECT_EQ(welder.Add({5, 5, 5}), 0u);
  const uint32_t first = welder.Add(c.first);
  const uint32_t second = welder.Add(c.second);
  EXPECT_EQ(first, 1u);
  EXPECT_EQ(second == first, c.welded);
  EXPECT_EQ(welder.Position(first), c.first);  // the id keeps its founder's position
}

INSTANTIATE_TEST_SUITE_P(Cases, Weld, ::testing::ValuesIn(kCases), [](const auto& info) { return std::string(info.param.name); });

TEST(PointWelder, APointBetweenTwoIdsJoinsTheOlderOne) {
  PointWelder welder(0.01f);
  const uint32_t older = welder.Add({0, 0, 0}), newer = welder.Add({0.015f, 0, 0});
  ASSERT_NE(older, newer);
  EXPECT_EQ(welder.Add({0.0075f, 0, 0}), older);
  EXPECT_EQ(welder.Count(), 2u);
}

}  // namespace
}  // namespace vindra
