// Library clips by name: registered recipes, synthesised on first use (or warmed in the
// background), then shared.
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipRecipe.h"
#include "engine/core/BackgroundTask.h"

namespace vindra {

// Lookups are thread-safe: any thread may call Get while a warm-up runs; each clip is synthesised
// once. Registration belongs to start-up, before any other thread reads the library.
class ClipCache {
 public:
  ClipCache() = default;
  // Stops a running warm-up (see StopWarmUp).
  ~ClipCache();
  ClipCache(const ClipCache&) = delete;
  ClipCache& operator=(const ClipCache&) = delete;

  // Adds recipes to the library; nothing is synthesised yet, so this never delays start-up. A name
  // keeps its first recipe: the same recipe again does nothing (the app's content assembled again
  // in one process), a different one is logged as an error and ignored. New names may only be
  // added while no other thread reads the library: before WarmAllInBackground or after
  // WaitForWarmUp or StopWarmUp, and not while other threads call Get.
  void Register(std::vector<ClipRecipe> recipes);
  // Never null. An unknown name is logged once and gives a short silent clip of that name.
  std::shared_ptr<const AudioClip> Get(std::string_view name);
  // Starts synthesising every registered clip not yet made, in the background (a thread, or slices
  // between frames where the build has no worker threads). Does nothing
  // while an earlier warm-up has been neither waited for nor stopped: that one covers every
  // registered clip, as no name can be added meanwhile.
  void WarmAllInBackground();
  // Blocks until a started warm-up has finished (tools and tests; the app need never wait).
  void WaitForWarmUp();
  // Stops a running warm-up after its current clip and waits for it; clips not made yet are made
  // on first use, or by the next warm-up.
  void StopWarmUp();
  // Library clips synthesised so far.
  size_t SynthesisedCount() const { return _synthesised.load(); }

 private:
  struct Entry {
    explicit Entry(ClipRecipe r) : recipe(std::move(r)) {}
    const ClipRecipe recipe;
    std::once_flag once;
    std::shared_ptr<const AudioClip> clip;  // set exactly once, inside `once`
  };

  std::shared_ptr<const AudioClip> Ensure(Entry& entry);
  std::shared_ptr<const AudioClip> Silence(std::string_view name);

  // Changed only by Register, while no warm-up is outstanding: read without a lock.
  std::map<std::string, Entry, std::less<>> _entries;
  std::atomic<size_t> _synthesised{0};

  std::mutex _unknownMutex;
  std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> _unknown;  // also "already logged"

  std::mutex _warmMutex;   // guards _warmer; held by Register so that adding and warming never overlap
  BackgroundTask _warmer;  // running from WarmAllInBackground until WaitForWarmUp or StopWarmUp
};

// The process-wide cache that players use: `Clips::Get("click")`.
namespace Clips {
ClipCache& Cache();
inline void Register(std::vector<ClipRecipe> recipes) { Cache().Register(std::move(recipes)); }
inline std::shared_ptr<const AudioClip> Get(std::string_view name) { return Cache().Get(name); }
inline void WarmAllInBackground() { Cache().WarmAllInBackground(); }
}  // namespace Clips

}  // namespace vindra
