// Registration and lazy, thread-safe synthesis of library clips.
#include "engine/audio/ClipCache.h"

#include <cassert>

#include "engine/core/Log.h"

namespace vindra {
namespace {

constexpr double kSilenceSeconds = 0.05;

// Whether a second recipe for a name is the first one again, as far as can be told: the same
// kind, the same type of callable and, for plain functions, the same function. Two lambdas of
// one type (one per xylophone bar, say) cannot be told apart and count as the same.
bool SameRecipe(const ClipRecipe& a, const ClipRecipe& b) {
  using Function = std::vector<float> (*)();
  if (a.loop != b.loop || a.synthesise.target_type() != b.synthesise.target_type()) return false;
  const Function* fa = a.synthesise.target<Function>();
  const Function* fb = b.synthesise.target<Function>();
  return !fa || !fb || *fa == *fb;
}

}  // namespace

ClipCache::~ClipCache() { StopWarmUp(); }

void ClipCache::Register(std::vector<ClipRecipe> recipes) {
  std::lock_guard lock(_warmMutex);
  for (ClipRecipe& recipe : recipes) {
    assert(recipe.synthesise && "ClipRecipe needs a synthesise function");
    const auto found = _entries.find(recipe.name);
    if (found != _entries.end()) {
      if (!SameRecipe(found->second.recipe, recipe))
        Debug::LogError("Audio: clip \"" + recipe.name + "\" registered again with another recipe; the first is kept.");
      continue;
    }
    assert(!_warmer.Running() &&
           "ClipCache::Register: a warm-up reads the library; register every recipe before WarmAllInBackground, "
           "or call WaitForWarmUp or StopWarmUp first");
    std::string name = recipe.name;
    _entries.try_emplace(std::move(name), std::move(recipe));
  }
}

std::shared_ptr<const AudioClip> ClipCache::Get(std::string_view name) {
  const auto found = _entries.find(name);
  return found != _entries.end() ? Ensure(found->second) : Silence(name);
}

std::shared_ptr<const AudioClip> ClipCache::Ensure(Entry& entry) {
  std::call_once(entry.once, [&] {
    entry.clip = std::make_shared<const AudioClip>(Synthesise(entry.recipe));
    ++_synthesised;
  });
  return entry.clip;
}

std::shared_ptr<const AudioClip> ClipCache::Silence(std::string_view name) {
  std::lock_guard lock(_unknownMutex);
  auto found = _unknown.find(name);
  if (found != _unknown.end()) return found->second;
  Debug::LogError("Audio: unknown clip \"" + std::string(name) + "\"; playing silence instead.");
  auto silent = std::make_shared<AudioClip>();
  silent->name = std::string(name);
  silent->samples.assign(size_t(kSilenceSeconds * silent->sampleRate), 0.0f);
  return _unknown.emplace(std::string(name), std::move(silent)).first->second;
}

void ClipCache::WarmAllInBackground() {
  std::lock_guard lock(_warmMutex);
  if (_warmer.Running() || _synthesised == _entries.size()) return;
  _warmer.Start([this, next = _entries.begin()]() mutable {
    if (next == _entries.end()) return false;
    Ensure((next++)->second);
    return next != _entries.end();
  });
}

void ClipCache::WaitForWarmUp() {
  std::lock_guard lock(_warmMutex);
  _warmer.Finish();
}

void ClipCache::StopWarmUp() {
  std::lock_guard lock(_warmMutex);
  _warmer.Stop();
}

namespace Clips {
ClipCache& Cache() {
  static ClipCache cache;
  return cache;
}
}  // namespace Clips

}  // namespace vindra
