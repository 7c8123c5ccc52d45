// The procedural image cache: each name drawn once, whoever asks first, the warm-up included.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/procedural/ImageCache.h"

namespace vindra {
namespace {

// Eight threads and a background warm-up ask one cache for two names at the same time; afterwards
// two draws must have happened and callers of one name must hold the same image.
TEST(ImageCacheTest, EachNameIsDrawnOnceAndSharedWithEveryCaller) {
  ImageCache cache;
  std::atomic<int> draws{0};
  auto draw = [&] {
    ++draws;
    return Image(2, 2);
  };
  cache.WarmInBackground({{"a", draw}, {"b", draw}});
  std::vector<std::thread> askers;
  std::vector<std::shared_ptr<const Image>> got(8);
  for (size_t i = 0; i < got.size(); ++i) askers.emplace_back([&, i] { got[i] = cache.Get(i % 2 ? "a" : "b", draw); });
  // Each thread writes only its own slot, so joining them all makes got readable without a lock.
  for (std::thread& t : askers) t.join();
  cache.WaitForWarmUp();
  EXPECT_EQ(draws, 2);
  EXPECT_EQ(cache.DrawnCount(), 2u);
  for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], got[i % 2]);
  EXPECT_EQ(got[0]->pixels.size(), 16u);
  EXPECT_NE(got[0], got[1]);
}

}  // namespace
}  // namespace vindra
