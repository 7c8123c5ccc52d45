// The worker loop of the ad network.
#include "platform/AdEventQueue.h"

#include "engine/core/WorkerThreads.h"

namespace vindra {

// Keeps scheduled events in a map sorted by due time and then by sequence number, so RaiseDue can
// take them from the front. Each clock advance draws a ticket; the worker raises what is due and
// then marks that ticket done, which is what a waiting advance looks for. Without a worker, the
// advancing thread raises the events itself.
AdEventQueue::AdEventQueue(bool waitForWorker) : _waitForWorker(waitForWorker) {
  if constexpr (kHasWorkerThreads) _worker = std::thread([this] { WorkLoop(); });
}

AdEventQueue::~AdEventQueue() {
  if (!_worker.joinable()) return;
  {
    std::lock_guard lock(_mutex);
    _stopping = true;
  }
  _wake.notify_all();
  _worker.join();
}

void AdEventQueue::Schedule(double due, std::function<void()> raise) {
  std::lock_guard lock(_mutex);
  _scheduled.emplace(std::make_pair(due, _nextSequence++), std::move(raise));
}

void AdEventQueue::AdvanceClock(double now) {
  std::unique_lock lock(_mutex);
  _now = now;
  if (!_worker.joinable()) return RaiseDue(lock, now);
  uint64_t ticket = ++_advancesAsked;
  _wake.notify_all();
  if (_waitForWorker) _caughtUp.wait(lock, [&] { return _advancesDone >= ticket; });
}

void AdEventQueue::WorkLoop() {
  std::unique_lock lock(_mutex);
  while (true) {
    _wake.wait(lock, [&] { return _stopping || _advancesDone < _advancesAsked; });
    if (_stopping) return;
    // Read before RaiseDue, which releases the lock while events run: an advance asked for
    // meanwhile gets a higher ticket and so another pass.
    uint64_t ticket = _advancesAsked;
    RaiseDue(lock, _now);
    _advancesDone = ticket;
    _caughtUp.notify_all();
  }
}

void AdEventQueue::RaiseDue(std::unique_lock<std::mutex>& lock, double now) {
  while (!_scheduled.empty() && _scheduled.begin()->first.first <= now) {
    auto raise = std::move(_scheduled.begin()->second);
    _scheduled.erase(_scheduled.begin());
    lock.unlock();  // a raised event may schedule the next one
    raise();
    lock.lock();
  }
}

}  // namespace vindra
