// The growth test over object counts.
#include "app/monkey/ObjectCountTrend.h"

#include <algorithm>
#include <array>
#include <vector>

namespace vindra {

namespace {

// Reduces a series of counts to one median per window, then asks whether the medians climb at
// every step and by enough overall.
constexpr size_t kWindows = 4;

int Median(std::span<const int> window) {
  std::vector<int> sorted(window.begin(), window.end());
  // An even window gives the upper of its two middle values: 1, 2, 3, 4 gives 3.
  std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2), sorted.end());
  return sorted[sorted.size() / 2];
}

}  // namespace

bool KeepsGrowing(std::span<const int> counts, size_t warmUp, int minRise) {
  // Leaves each window at least one sample, as Median cannot take an empty one.
  if (counts.size() < warmUp + kWindows) return false;
  std::span<const int> played = counts.subspan(warmUp);
  // Ten samples make windows of 2, 2, 2 and 4.
  const size_t size = played.size() / kWindows;
  std::array<int, kWindows> medians{};
  for (size_t w = 0; w < kWindows; ++w) {
    // The last window takes the remainder, so every sample counts.
    const size_t length = w + 1 == kWindows ? played.size() - w * size : size;
    medians[w] = Median(played.subspan(w * size, length));
  }
  for (size_t w = 1; w < kWindows; ++w)
    if (medians[w] <= medians[w - 1]) return false;
  return medians.back() - medians.front() >= minRise;
}

}  // namespace vindra
