// Advancing a tween through its delay, loops and callbacks.
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace vindra {

Tween::Tween(float duration) : _duration(std::max(0.0f, duration)), _createdFrame(Time::FrameCount()) {}

Tween& Tween::SetTarget(const Object* object, const void* key) {
  _hasTarget = object != nullptr;
  _targetAlive = object ? object->AliveToken() : nullptr;
  // Without a key the object itself is the key; with neither, the key stays null and
  // TweenManager::Kill cannot select this tween.
  _targetKey = key ? key : object;
  return *this;
}

void Tween::ApplyAt(float loopTime, int loop) {
  float t = _duration > 0 ? std::clamp(loopTime / _duration, 0.0f, 1.0f) : 1.0f;
  // Reversed before easing, so an odd loop retraces the same curve backwards instead of easing
  // afresh.
  if (_loopType == LoopType::Yoyo && loop % 2 == 1) t = 1.0f - t;
  Apply(EvaluateEase(_ease, t), loop);
}

void Tween::Advance(float dt) {
  if (_killed || _paused) return;
  if (!TargetAlive()) {
    _killed = true;  // its object is gone: nothing left to animate, no callbacks into it
    return;
  }
  if (_delayLeft < 0) _delayLeft = _delay;
  if (_delayLeft > 0) {
    _delayLeft -= dt;
    if (_delayLeft > 0) return;
    // Time beyond the delay goes into the first loop: 0.1 s left and a 0.25 s step give it 0.15 s.
    dt = -_delayLeft;
    _delayLeft = 0;
  }
  if (!_started) {
    _started = true;
    CaptureStart();
    if (_onStart) _onStart();
    if (_killed) return;
  }
  _loopTime += dt;
  bool finished = false;
  // One long step may end several loops: with a duration of 0.5, a step of 1.2 completes two and
  // leaves 0.2, if there are loops enough.
  while (_duration <= 0 || _loopTime >= _duration) {
    ApplyAt(_duration, _loop);
    ++_loop;
    if (_onStepComplete) _onStepComplete();
    if (_killed) return;
    if (_loops >= 0 && _loop >= _loops) {
      finished = true;
      break;
    }
    if (_duration <= 0) break;  // a zero-length endless tween loops once per frame
    _loopTime -= _duration;
  }
  if (!finished && _duration > 0) ApplyAt(_loopTime, _loop);
  if (_onUpdate) _onUpdate();
  if (finished && !_killed) {
    // Set before the callbacks, so a Kill from inside them returns at once and OnKill runs once.
    _killed = true;
    if (_onComplete) _onComplete();
    if (_onKill) _onKill();
  }
}

void Tween::Kill(bool complete) {
  if (_killed) return;
  if (complete && TargetAlive()) {
    if (!_started) {
      _started = true;
      CaptureStart();
    }
    // The last loop's index decides where a yoyo ends: with two loops it is 1, odd, so the value
    // returns to its start.
    ApplyAt(_duration, _loops > 0 ? _loops - 1 : _loop);
    _killed = true;
    if (_onComplete) _onComplete();
  }
  _killed = true;
  if (_onKill) _onKill();
}

}  // namespace vindra
