// Owns the running tweens and advances them once per frame.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace vindra {

class TweenManager {
 public:
  Tween& Add(std::shared_ptr<Tween> tween);
  // Tweens made during a frame start advancing on the next one.
  void Tick(float scaledDelta, float unscaledDelta, int64_t frame);
  // Kills every tween whose target key is `key`; returns how many.
  int Kill(const void* key, bool complete = false);
  void KillAll();
  size_t ActiveCount() const;

 private:
  std::vector<std::shared_ptr<Tween>> _tweens;
  int _tickDepth = 0;
};

}  // namespace vindra
