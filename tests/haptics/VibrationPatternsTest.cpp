// Every haptic kind has a short vibration pattern of its own, and None has none.
#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "engine/haptics/VibrationPatterns.h"

namespace vindra {
namespace {

// Walks the haptic kinds by number up to Vibrate, so a kind numbered after it would go unchecked,
// and holds every pattern but None's to an odd length, positive entries and a bounded total.
TEST(VibrationPatterns, EachKindIsShortAndUnlikeTheOthers) {
  std::set<std::vector<int>> seen;
  for (int k = 0; k <= static_cast<int>(HapticKind::Vibrate); ++k) {
    const HapticKind kind = static_cast<HapticKind>(k);
    const std::vector<int> pattern = VibrationPattern(kind);
    if (kind == HapticKind::None) {
      EXPECT_TRUE(pattern.empty());
      continue;
    }
    ASSERT_FALSE(pattern.empty()) << HapticKindName(kind);
    EXPECT_EQ(pattern.size() % 2, 1u) << HapticKindName(kind) << " ends on a vibration";
    for (int ms : pattern) EXPECT_GT(ms, 0) << HapticKindName(kind);
    const int total = std::accumulate(pattern.begin(), pattern.end(), 0);
    EXPECT_LE(total, kind == HapticKind::Vibrate ? 400 : 250) << HapticKindName(kind);
    // The second member is false when an equal pattern is already in the set, so the later of two
    // equal kinds is named.
    EXPECT_TRUE(seen.insert(pattern).second) << HapticKindName(kind) << " feels like another kind";
  }
}

}  // namespace
}  // namespace vindra
