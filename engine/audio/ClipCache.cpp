// Lazy, thread-safe synthesis of library clips.
#include "engine/audio/ClipCache.h"

#include "engine/core/Log.h"

namespace vindra {
namespace {

constexpr double kSilenceSeconds = 0.05;

}  // namespace

ClipCache::ClipCache() {
  for (const ClipRecipe& recipe : ClipRecipes()) _entries.try_emplace(recipe.name, recipe);
}

ClipCache::~ClipCache() {
  _stopping = true;
  WaitForWarmUp();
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
  if (_warmStarted) return;
  _warmStarted = true;
  _warmer = std::thread([this] {
    for (auto& [name, entry] : _entries) {
      if (_stopping) return;
      Ensure(entry);
    }
  });
}

void ClipCache::WaitForWarmUp() {
  std::lock_guard lock(_warmMutex);
  if (_warmer.joinable()) _warmer.join();
}

namespace Clips {
ClipCache& Cache() {
  static ClipCache cache;
  return cache;
}
}  // namespace Clips

}  // namespace vindra
