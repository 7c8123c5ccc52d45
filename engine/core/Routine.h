// Resumable routines on C++20 coroutines, driven once per frame by the engine:
//
//   Routine Blink() { while (true) { co_await WaitForSeconds{0.5f}; Toggle(); } }
//   StartCoroutine(Blink());
//
// Waits on a condition take a named WaitUntil or WaitWhile (see await_transform below).
//
// A routine runs at once up to its first co_await; after that it is resumed after Update on a
// later frame, when what it waits for has happened.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Coroutines.h"

namespace vindra {

class Component;
using RoutineId = uint64_t;  // 0: no routine

struct WaitForSeconds {
  float seconds;  // scaled time
};
struct WaitForSecondsRealtime {
  float seconds;  // unscaled time
};
struct NextFrame {};
struct WaitUntil {
  std::function<bool()> predicate;
};
struct WaitWhile {
  std::function<bool()> predicate;
};

struct RoutineWait {
  enum class Kind { Frame, ScaledTime, UnscaledTime, Until, While, Child };
  Kind kind = Kind::Frame;
  int64_t frameSet = 0;  // never resumed on the frame the wait began
  double until = 0;
  std::function<bool()> predicate;
  RoutineId child = 0;
};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  // Every wait is recorded in the promise before the routine suspends, and the awaiter itself is
  // trivial: this compiler destroys co_await temporaries more than once, which is harmless only for
  // trivial and moved-from objects.
  struct promise_type {
    RoutineWait wait;
    Component* owner = nullptr;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;

    std::suspend_always await_transform(WaitForSeconds w);
    std::suspend_always await_transform(WaitForSecondsRealtime w);
    std::suspend_always await_transform(NextFrame);
    // Conditions are awaited as named locals: `WaitUntil done{...}; co_await done;`. A lambda built
    // inside the co_await expression is a temporary this compiler may destroy twice.
    std::suspend_always await_transform(WaitUntil& w);
    std::suspend_always await_transform(WaitWhile& w);
    std::suspend_always await_transform(WaitUntil&& w) = delete;
    std::suspend_always await_transform(WaitWhile&& w) = delete;
    // Runs another routine on the same owner (at once, up to its first wait) and waits until it has
    // finished.
    std::suspend_always await_transform(Routine&& child);
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      _handle = std::exchange(other._handle, {});
    }
    return *this;
  }
  ~Routine() { Reset(); }

  Handle Release() { return std::exchange(_handle, {}); }

 private:
  explicit Routine(Handle h) : _handle(h) {}
  void Reset() {
    if (_handle) _handle.destroy();
    _handle = {};
  }
  Handle _handle;
};

// Keeps the running routines and resumes them once per frame.
class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  RoutineId Start(Component* owner, Routine::Handle handle);
  void Stop(RoutineId id);
  void StopAll(const Component* owner);
  bool IsRunning(RoutineId id) const;
  size_t Count() const;
  // Resumes every routine whose wait is over.
  void Tick();

 private:
  struct Entry {
    RoutineId id = 0;
    Routine::Handle handle;
    Component* owner = nullptr;
    bool running = false;
    bool stopRequested = false;
  };
  bool WaitIsOver(const RoutineWait& wait) const;
  void Resume(size_t index);
  void Finish(Entry& entry);
  void Compact();

  std::vector<Entry> _entries;
  RoutineId _nextId = 1;
  int _tickDepth = 0;
};

}  // namespace vindra
