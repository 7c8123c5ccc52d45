// Library clips by name: synthesised on first use (or warmed in the background), then shared.
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipRecipes.h"

namespace vindra {

// Thread-safe: any thread may call Get while a warm-up runs; each clip is synthesised once.
class ClipCache {
 public:
  // Builds the index of names only; nothing is synthesised yet, so this never delays start-up.
  ClipCache();
  // Stops a running warm-up after its current clip and waits for it.
  ~ClipCache();
  ClipCache(const ClipCache&) = delete;
  ClipCache& operator=(const ClipCache&) = delete;

  // Never null. An unknown name is logged once and gives a short silent clip of that name.
  std::shared_ptr<const AudioClip> Get(std::string_view name);
  // Starts synthesising every clip on one background thread; later calls do nothing.
  void WarmAllInBackground();
  // Blocks until a started warm-up has finished (tools and tests; the app need never wait).
  void WaitForWarmUp();
  // Library clips synthesised so far.
  size_t SynthesisedCount() const { return _synthesised.load(); }

 private:
  struct Entry {
    explicit Entry(const ClipRecipe& r) : recipe(r) {}
    const ClipRecipe& recipe;
    std::once_flag once;
    std::shared_ptr<const AudioClip> clip;  // set exactly once, inside `once`
  };

  std::shared_ptr<const AudioClip> Ensure(Entry& entry);
  std::shared_ptr<const AudioClip> Silence(std::string_view name);

  std::map<std::string, Entry, std::less<>> _entries;  // fixed after construction: read without a lock
  std::atomic<size_t> _synthesised{0};

  std::mutex _unknownMutex;
  std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> _unknown;  // also "already logged"

  std::mutex _warmMutex;
  std::thread _warmer;
  bool _warmStarted = false;
  std::atomic<bool> _stopping{false};
};

// The process-wide cache that players use: `Clips::Get("click")`.
namespace Clips {
ClipCache& Cache();
inline std::shared_ptr<const AudioClip> Get(std::string_view name) { return Cache().Get(name); }
inline void WarmAllInBackground() { Cache().WarmAllInBackground(); }
}  // namespace Clips

}  // namespace vindra
