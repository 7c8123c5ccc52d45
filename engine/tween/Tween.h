// One animation of a value over time: ease, loops (restart, yoyo, incremental), delay, callbacks,
// scaled or unscaled time. Tweens are made through Tweens:: (Tweens.h) and owned by the manager.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace vindra {

enum class LoopType { Restart, Yoyo, Incremental };

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  using Callback = std::function<void()>;
  virtual ~Tween() = default;

  Tween& SetEase(Ease ease) { _ease = ease; return *this; }
  // loops: how many times to play; -1 plays forever.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart) { _loops = loops; _loopType = type; return *this; }
  Tween& SetDelay(float seconds) { _delay = seconds; return *this; }
  // True: advanced by unscaled time, so it runs while the time scale is 0.
  Tween& SetUpdate(bool unscaledTime) { _unscaled = unscaledTime; return *this; }
  // The tween dies with `object` and is found by Tweens::Kill(key).
  Tween& SetTarget(const Object* object, const void* key = nullptr);
  Tween& OnStart(Callback cb) { _onStart = std::move(cb); return *this; }
  Tween& OnUpdate(Callback cb) { _onUpdate = std::move(cb); return *this; }
  Tween& OnStepComplete(Callback cb) { _onStepComplete = std::move(cb); return *this; }
  Tween& OnComplete(Callback cb) { _onComplete = std::move(cb); return *this; }
  Tween& OnKill(Callback cb) { _onKill = std::move(cb); return *this; }

  // Stops the tween; with `complete` it first jumps to its end and runs OnComplete.
  void Kill(bool complete = false);
  void Pause() { _paused = true; }
  void Play() { _paused = false; }
  bool IsActive() const { return !_killed; }
  bool IsPlaying() const { return !_killed && !_paused; }
  bool IsUnscaled() const { return _unscaled; }
  float Duration() const { return _duration; }
  const void* TargetKey() const { return _targetKey; }
  bool TargetAlive() const { return !_hasTarget || *_targetAlive; }
  int64_t CreatedFrame() const { return _createdFrame; }

  // Advances by `dt` seconds; the manager calls this once per frame.
  void Advance(float dt);

 protected:
  explicit Tween(float duration);
  // Records the start value (when the tween starts, after its delay).
  virtual void CaptureStart() = 0;
  // Sets the value at eased progress `e` of loop number `loop` (0-based).
  virtual void Apply(float e, int loop) = 0;

 private:
  void ApplyAt(float loopTime, int loop);
  void FinishLoop();

  float _duration;
  Ease _ease = kDefaultEase;
  int _loops = 1;
  LoopType _loopType = LoopType::Restart;
  float _delay = 0;
  bool _unscaled = false;
  bool _started = false;
  bool _paused = false;
  bool _killed = false;
  bool _hasTarget = false;
  const void* _targetKey = nullptr;
  std::shared_ptr<bool> _targetAlive;
  float _delayLeft = -1;  // set on first advance
  float _loopTime = 0;
  int _loop = 0;
  int64_t _createdFrame = 0;
  Callback _onStart, _onUpdate, _onStepComplete, _onComplete, _onKill;

 protected:
  LoopType loopType() const { return _loopType; }
};

// Tweens a value reached through a getter and a setter, by linear interpolation of the eased
// progress (LerpUnclamped, so Back and Elastic eases overshoot).
template <class V>
class ValueTween final : public Tween {
 public:
  using Mix = V (*)(const V& a, const V& b, float t);
  ValueTween(std::function<V()> getter, std::function<void(const V&)> setter, V end, float duration, Mix mix)
      : Tween(duration), _getter(std::move(getter)), _setter(std::move(setter)), _end(end), _mix(mix) {}

 protected:
  void CaptureStart() override { _start = _getter(); }
  void Apply(float e, int loop) override {
    // Incremental loops continue from where the previous loop ended.
    float offset = loopType() == LoopType::Incremental ? static_cast<float>(loop) : 0.0f;
    // The end itself, not a start plus a rounded difference: a tween lands exactly where it was sent.
    _setter(offset + e == 1.0f ? _end : _mix(_start, _end, offset + e));
  }

 private:
  std::function<V()> _getter;
  std::function<void(const V&)> _setter;
  V _start{}, _end{};
  Mix _mix;
};

// A handle that does not keep the tween alive.
class TweenHandle {
 public:
  TweenHandle() = default;
  TweenHandle(Tween& t) : _tween(t.weak_from_this()) {}
  bool IsActive() const {
    auto t = _tween.lock();
    return t && t->IsActive();
  }
  void Kill(bool complete = false) const {
    if (auto t = _tween.lock()) t->Kill(complete);
  }
  Tween* Get() const {
    auto t = _tween.lock();
    return t && t->IsActive() ? t.get() : nullptr;
  }

 private:
  std::weak_ptr<Tween> _tween;
};

}  // namespace vindra
