// Scheduling of resumable routines.
#include "engine/core/Routine.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace vindra {

namespace {
// Each routine is an entry in a list, and the promise in its coroutine frame records what it waits
// for. A co_await fills in that record and suspends; Tick later checks it and resumes the routine
// through Resume. Finished or stopped routines are destroyed at once, but their emptied entries
// stay in the list until Compact, so indexes stay valid during a pass.
RoutineWait MakeWait(RoutineWait::Kind kind) {
  RoutineWait w;
  w.kind = kind;
  w.frameSet = Time::FrameCount();
  return w;
}
}  // namespace

// Returning from here takes the coroutine to its final suspend point, so Resume sees it as done
// and destroys it.
void Routine::promise_type::unhandled_exception() noexcept {
  Debug::LogError("A routine stopped with an exception");
}

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
  wait = MakeWait(RoutineWait::Kind::ScaledTime);
  wait.until = Time::NowPrecise() + w.seconds;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
  wait = MakeWait(RoutineWait::Kind::UnscaledTime);
  wait.until = Time::UnscaledNowPrecise() + w.seconds;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
  wait = MakeWait(RoutineWait::Kind::Frame);
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil& w) {
  wait = MakeWait(RoutineWait::Kind::Until);
  wait.predicate = std::move(w.predicate);
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitWhile& w) {
  wait = MakeWait(RoutineWait::Kind::While);
  wait.predicate = std::move(w.predicate);
  return {};
}

// The scheduler takes over the child's handle. A child that finishes during Start still holds the
// parent until a later frame; an empty child gives id 0, which no entry has, so that wait ends the
// same way.
std::suspend_always Routine::promise_type::await_transform(Routine&& child) {
  Handle handle = child.Release();
  wait = MakeWait(RoutineWait::Kind::Child);
  wait.child = handle ? Engine::Get().routines.Start(owner, handle) : 0;
  return {};
}

RoutineScheduler::~RoutineScheduler() {
  for (Entry& e : _entries)
    if (e.handle) e.handle.destroy();
}

// The routine runs before this returns, so the id may already belong to a finished one.
RoutineId RoutineScheduler::Start(Component* owner, Routine::Handle handle) {
  handle.promise().owner = owner;
  RoutineId id = _nextId++;
  _entries.push_back({id, handle, owner, false, false});
  Resume(_entries.size() - 1);
  return id;
}

// Works by index because the resumed code may start routines and move the entries. While running
// is set, Stop and StopAll only leave a request, since a coroutine must not be destroyed while it
// executes; the request is honoured here after it suspends.
void RoutineScheduler::Resume(size_t index) {
  Routine::Handle handle = _entries[index].handle;
  _entries[index].running = true;
  ++_tickDepth;
  handle.resume();
  --_tickDepth;
  Entry& entry = _entries[index];  // the vector may have grown meanwhile
  entry.running = false;
  if (handle.done() || entry.stopRequested) Finish(entry);
}

void RoutineScheduler::Finish(Entry& entry) {
  if (entry.handle) entry.handle.destroy();
  entry.handle = {};
  entry.owner = nullptr;
}

void RoutineScheduler::Stop(RoutineId id) {
  for (Entry& e : _entries) {
    if (e.id != id || !e.handle) continue;
    if (e.running)
      e.stopRequested = true;
    else
      Finish(e);
  }
}

void RoutineScheduler::StopAll(const Component* owner) {
  for (Entry& e : _entries) {
    if (e.owner != owner || !e.handle) continue;
    if (e.running)
      e.stopRequested = true;
    else
      Finish(e);
  }
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
  return std::any_of(_entries.begin(), _entries.end(), [id](const Entry& e) { return e.id == id && e.handle; });
}

size_t RoutineScheduler::Count() const {
  return static_cast<size_t>(std::count_if(_entries.begin(), _entries.end(), [](const Entry& e) { return e.handle; }));
}

bool RoutineScheduler::WaitIsOver(const RoutineWait& wait) const {
  if (Time::FrameCount() <= wait.frameSet) return false;
  switch (wait.kind) {
    case RoutineWait::Kind::Frame: return true;
    // The small tolerance keeps a rounding error in the summed clock from costing an extra frame.
    case RoutineWait::Kind::ScaledTime: return Time::NowPrecise() >= wait.until - 1e-9;
    case RoutineWait::Kind::UnscaledTime: return Time::UnscaledNowPrecise() >= wait.until - 1e-9;
    case RoutineWait::Kind::Until: return !wait.predicate || wait.predicate();
    case RoutineWait::Kind::While: return !wait.predicate || !wait.predicate();
    case RoutineWait::Kind::Child: return !IsRunning(wait.child);
  }
  return true;
}

void RoutineScheduler::Tick() {
  size_t count = _entries.size();  // routines started during this pass wait for the next
  for (size_t i = 0; i < count; ++i) {
    if (!_entries[i].handle || _entries[i].running) continue;
    if (WaitIsOver(_entries[i].handle.promise().wait)) Resume(i);
  }
  // A Tick called from inside a routine must not shift the entries, as the outer Resume still
  // holds an index into them.
  if (_tickDepth == 0) Compact();
}

void RoutineScheduler::Compact() {
  std::erase_if(_entries, [](const Entry& e) { return !e.handle; });
}

}  // namespace vindra
