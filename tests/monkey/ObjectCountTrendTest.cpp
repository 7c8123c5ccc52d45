// Growth of object counts: what keeps growing, and what only fills once or comes and goes.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/monkey/ObjectCountTrend.h"

namespace vindra {
namespace {

struct TrendCase {
  const char* name;
  std::function<int(int)> count;  // sample index -> count
  int samples;
  bool grows;
};

class ObjectCountTrendTest : public ::testing::TestWithParam<TrendCase> {};

TEST_P(ObjectCountTrendTest, JudgesTheSeries) {
  std::vector<int> counts;
  for (int i = 0; i < GetParam().samples; ++i) counts.push_back(GetParam().count(i));
  EXPECT_EQ(KeepsGrowing(counts, 20, 10), GetParam().grows);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ObjectCountTrendTest,
    ::testing::Values(TrendCase{"Steady", [](int) { return 120; }, 100, false},
                      TrendCase{"OneMoreEveryFewSamples", [](int i) { return 120 + i / 3; }, 100, true},
                      // Fills through the warm-up and the first window, then stays full.
                      TrendCase{"PoolThatFillsOnce", [](int i) { return 120 + std::min(i, 35); }, 100, false},
                      TrendCase{"PiecesThatComeAndGo", [](int i) { return 120 + (i * 7) % 40; }, 100, false},
                      TrendCase{"RisesLessThanTheMinimum", [](int i) { return 120 + i / 10; }, 100, false},
                      TrendCase{"TooShortToTell", [](int i) { return 120 + 10 * i; }, 23, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vindra
