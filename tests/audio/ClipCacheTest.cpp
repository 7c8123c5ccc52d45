// The clip cache: registered recipes, synthesised lazily and shared, safe to use while a
// background warm-up runs, harmless to register again, silent for unknowns.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <thread>

#include "engine/audio/ClipCache.h"
#include "engine/audio/SynthTools.h"
#include "engine/core/Log.h"

namespace vindra {
namespace {

// Follows clips through the cache: recipes are registered by name, synthesised on the first Get or
// by a background warm-up, and then shared by pointer. Low and High are cheap recipes with easily
// compared samples, while Tones makes slower ones for the threaded tests. Pointer equality shows
// that a clip was made once, and SynthesisedCount shows how many were made at all. The log is
// shared by the whole process, so tests that count messages compare with a count taken beforehand.
std::vector<float> Low() { return std::vector<float>(441, 0.25f); }
std::vector<float> High() { return std::vector<float>(441, 0.5f); }

// `count` tones of half a second each, "tone_0" upwards: enough work for a warm-up to overlap lookups.
std::vector<ClipRecipe> Tones(int count, int first = 0) {
  std::vector<ClipRecipe> tones;
  for (int i = first; i < first + count; ++i) {
    // Each index gets its own pitch, tone_0 at 220 Hz and tone_5 at 1320 Hz, so no two clips hold
    // the same samples.
    const double hz = 220.0 * (i + 1);
    // The frequency is captured by value because the recipe runs long after this loop iteration
    // has ended.
    const auto tone = [hz] {
      return synth::Render(0.5, [hz](double t) { return float(std::sin(2 * std::numbers::pi * hz * t)); });
    };
    tones.push_back({"tone_" + std::to_string(i), false, tone});
  }
  return tones;
}

TEST(ClipCache, SynthesisesNothingUntilAskedThenEachClipOnce) {
  ClipCache cache;
  cache.Register({{"low", false, Low}});
  EXPECT_EQ(cache.SynthesisedCount(), 0u);
  const std::shared_ptr<const AudioClip> first = cache.Get("low");
  const std::shared_ptr<const AudioClip> second = cache.Get("low");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, second) << "one shared clip per name";
  EXPECT_EQ(first->name, "low");
  EXPECT_EQ(first->samples, Low());
  EXPECT_EQ(cache.SynthesisedCount(), 1u);
}

TEST(ClipCache, UnknownNameLogsOnceAndGivesShortSilence) {
  ClipCache cache;
  // The name is peculiar to this test, quotes included, so messages about other clips do not
  // disturb the count.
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
  // The silent clip is kept, as the equal pointers show, but it does not count as synthesised.
  EXPECT_EQ(cache.SynthesisedCount(), 0u);
}

TEST(ClipCache, RegisteringAgainKeepsTheFirstRecipeAndLogsOnlyAnotherRecipe) {
  ClipCache cache;
  const size_t before = GlobalLog().Count("registered again");
  cache.Register({{"hum", false, Low}, {"loop_hum", true, Low}});
  const std::shared_ptr<const AudioClip> hum = cache.Get("hum");
  cache.Register({{"hum", false, Low}, {"loop_hum", true, Low}});  // the same content assembled again
  EXPECT_EQ(GlobalLog().Count("registered again"), before);
  EXPECT_EQ(cache.Get("hum"), hum);

  // Each entry differs from its first registration in one respect, hum in its function and
  // loop_hum in its loop flag, so exactly two more messages are due.
  cache.Register({{"hum", false, High}, {"loop_hum", false, Low}});  // another function; another kind
  EXPECT_EQ(GlobalLog().Count("registered again"), before + 2);
  EXPECT_EQ(cache.Get("hum"), hum);
  // This is the first request for loop_hum, made after the conflicting registration. It must still
  // come from the first recipe, and it brings the count to two.
  EXPECT_TRUE(cache.Get("loop_hum")->loop);
  EXPECT_EQ(cache.SynthesisedCount(), 2u);
}

TEST(ClipCache, AWarmUpCoversEveryRegisteredClipAfterAStopAndMoreRegistrations) {
  ClipCache cache;
  cache.Register(Tones(6));
  cache.WarmAllInBackground();
  cache.Register(Tones(6));  // repeats are harmless even while a warm-up runs
  cache.StopWarmUp();
  // These are tone_6 and tone_7. With tone_0 to tone_5 from before, eight distinct clips are due,
  // the repeated registration adding none.
  cache.Register(Tones(2, 6));  // new names, now that no warm-up runs
  // The second warm-up has to pick up both the new names and whatever the stopped one had not
  // reached.
  cache.WarmAllInBackground();
  cache.WaitForWarmUp();
  EXPECT_EQ(cache.SynthesisedCount(), 8u);
}

TEST(ClipCache, LookupsDuringWarmUpShareTheWarmedClips) {
  const std::vector<ClipRecipe> tones = Tones(12);
  ClipCache cache;
  cache.Register(tones);
  cache.WarmAllInBackground();
  // One result list per reader, all created before any thread starts. No two threads write to the
  // same list, and the references they capture stay valid.
  std::vector<std::vector<std::shared_ptr<const AudioClip>>> seen(4);
  std::vector<std::thread> readers;
  for (auto& clips : seen) {
    readers.emplace_back([&cache, &clips, &tones] {
      // All readers walk the names in the same order, so index i means the same clip in each list;
      // the comparison at the end relies on that.
      for (auto it = tones.rbegin(); it != tones.rend(); ++it) clips.push_back(cache.Get(it->name));
    });
  }
  // The lists may be read only once their writers have finished.
  for (std::thread& reader : readers) reader.join();
  cache.WaitForWarmUp();
  // Twelve clips for twelve names: a clip wanted by a reader and the warm-up at the same time must
  // not be synthesised twice.
  EXPECT_EQ(cache.SynthesisedCount(), tones.size());
  for (const auto& clips : seen) {
    for (size_t i = 0; i < clips.size(); ++i) EXPECT_EQ(clips[i], seen[0][i]) << clips[i]->name;
  }
}

TEST(ClipCache, CanBeDestroyedWhileWarmingUp) {
  auto cache = std::make_unique<ClipCache>();
  cache->Register(Tones(12));
  cache->WarmAllInBackground();
  cache.reset();  // stops after the clip in progress; a sanitizer run would catch a dangling thread
  SUCCEED();
}

TEST(Clips, ProcessWideCacheServesWhatIsRegistered) {
  // This cache outlives the test, so the name must not clash with one registered elsewhere in the
  // same process.
  Clips::Register({{"clips_test_low", false, Low}});
  const std::shared_ptr<const AudioClip> low = Clips::Get("clips_test_low");
  ASSERT_NE(low, nullptr);
  EXPECT_EQ(low->samples, Low());
  EXPECT_EQ(low, Clips::Get("clips_test_low"));
  EXPECT_EQ(&Clips::Cache(), &Clips::Cache());
}

}  // namespace
}  // namespace vindra
