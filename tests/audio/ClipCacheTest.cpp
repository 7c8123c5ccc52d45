// The clip cache: lazy, shared, safe to use while a background warm-up runs, silent for unknowns.
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "engine/audio/ClipCache.h"
#include "engine/core/Log.h"

namespace vindra {
namespace {

TEST(ClipCache, SynthesisesNothingUntilAskedThenEachClipOnce) {
  ClipCache cache;
  EXPECT_EQ(cache.SynthesisedCount(), 0u);
  const std::shared_ptr<const AudioClip> first = cache.Get("click");
  const std::shared_ptr<const AudioClip> second = cache.Get("click");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, second) << "one shared clip per name";
  EXPECT_EQ(first->name, "click");
  EXPECT_EQ(cache.SynthesisedCount(), 1u);
}

TEST(ClipCache, UnknownNameLogsOnceAndGivesShortSilence) {
  ClipCache cache;
  const size_t before = GlobalLog().Count("\"no_such_clip_cache_test\"");
  const std::shared_ptr<const AudioClip> first = cache.Get("no_such_clip_cache_test");
  const std::shared_ptr<const AudioClip> again = cache.Get("no_such_clip_cache_test");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, again);
  EXPECT_EQ(first->name, "no_such_clip_cache_test");
  EXPECT_GT(first->FrameCount(), 0u);
  EXPECT_LE(first->LengthSeconds(), 0.1);
  EXPECT_TRUE(std::all_of(first->samples.begin(), first->samples.end(), [](float s) { return s == 0; }));
  EXPECT_EQ(GlobalLog().Count("\"no_such_clip_cache_test\""), before + 1);
  EXPECT_EQ(cache.SynthesisedCount(), 0u);
}

TEST(ClipCache, LookupsDuringWarmUpShareTheWarmedClips) {
  ClipCache cache;
  cache.WarmAllInBackground();
  std::vector<std::vector<std::shared_ptr<const AudioClip>>> seen(4);
  std::vector<std::thread> readers;
  for (auto& clips : seen) {
    readers.emplace_back([&cache, &clips] {
      for (auto it = ClipRecipes().rbegin(); it != ClipRecipes().rend(); ++it) clips.push_back(cache.Get(it->name));
    });
  }
  for (std::thread& reader : readers) reader.join();
  cache.WaitForWarmUp();
  EXPECT_EQ(cache.SynthesisedCount(), ClipRecipes().size());
  for (const auto& clips : seen) {
    for (size_t i = 0; i < clips.size(); ++i) EXPECT_EQ(clips[i], seen[0][i]) << clips[i]->name;
  }
}

TEST(ClipCache, CanBeDestroyedWhileWarmingUp) {
  auto cache = std::make_unique<ClipCache>();
  cache->WarmAllInBackground();
  cache.reset();  // stops after the clip in progress; a sanitizer run would catch a dangling thread
  SUCCEED();
}

TEST(Clips, ProcessWideCacheServesTheLibrary) {
  const std::shared_ptr<const AudioClip> pop = Clips::Get("pop");
  ASSERT_NE(pop, nullptr);
  EXPECT_EQ(pop, Clips::Get("pop"));
  EXPECT_EQ(&Clips::Cache(), &Clips::Cache());
}

}  // namespace
}  // namespace vindra
