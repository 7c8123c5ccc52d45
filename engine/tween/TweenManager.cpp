// The tween manager's frame step.
#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace vindra {

Tween& TweenManager::Add(std::shared_ptr<Tween> tween) {
  _tweens.push_back(std::move(tween));
  return *_tweens.back();
}

void TweenManager::Tick(float scaledDelta, float unscaledDelta, int64_t frame) {
  ++_tickDepth;
  // Tweens stay in the vector until compaction, so raw pointers survive callbacks that add more.
  for (size_t i = 0, n = _tweens.size(); i < n; ++i) {
    Tween* t = _tweens[i].get();
    // The frame test also covers a nested Tick, which would otherwise reach tweens made in this
    // frame.
    if (!t->IsActive() || t->CreatedFrame() >= frame) continue;
    t->Advance(t->IsUnscaled() ? unscaledDelta : scaledDelta);
  }
  --_tickDepth;
  // Only the outermost Tick erases; a nested one would shift the elements under the outer loop's
  // index.
  if (_tickDepth == 0) std::erase_if(_tweens, [](const std::shared_ptr<Tween>& t) { return !t->IsActive(); });
}

int TweenManager::Kill(const void* key, bool complete) {
  // Tweens without a target have a null key, so a null would match them all.
  if (!key) return 0;
  int killed = 0;
  // The size is read again on each pass because a kill callback may add tweens. Killed ones stay
  // in place until Tick erases them.
  for (size_t i = 0; i < _tweens.size(); ++i) {
    Tween* t = _tweens[i].get();
    if (t->IsActive() && t->TargetKey() == key) {
      t->Kill(complete);
      ++killed;
    }
  }
  return killed;
}

void TweenManager::KillAll() {
  for (size_t i = 0; i < _tweens.size(); ++i) _tweens[i]->Kill(false);
}

size_t TweenManager::ActiveCount() const {
  return static_cast<size_t>(std::count_if(_tweens.begin(), _tweens.end(), [](const auto& t) { return t->IsActive(); }));
}

}  // namespace vindra
