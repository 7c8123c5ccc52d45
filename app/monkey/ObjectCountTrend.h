// Telling an object count that keeps growing from one that fills a pool once or comes and goes.
#pragma once

#include <cstddef>
#include <span>

namespace vindra {

// After the first `warmUp` samples, the rest is cut into four equal windows: the count keeps
// growing when each window's median is above the one before and the last is at least `minRise`
// above the first. A pool that fills once levels off; pieces that come and go do not rise window
// after window. Too few samples (fewer than four after the warm-up) never count as growth.
bool KeepsGrowing(std::span<const int> counts, size_t warmUp, int minRise);

}  // namespace vindra
