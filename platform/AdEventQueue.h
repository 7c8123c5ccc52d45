// The ad network's worker thread: it raises scheduled events once the app clock, which the main
// thread advances every frame, has reached their time. A build without worker threads raises
// them on the main thread as the clock advances. Delays therefore follow app time, and with
// `waitForWorker` each advance returns only after the worker has raised everything due, so events
// come out on the same frame every run.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace vindra {

class AdEventQueue {
 public:
  explicit AdEventQueue(bool waitForWorker);
  ~AdEventQueue();
  AdEventQueue(const AdEventQueue&) = delete;
  AdEventQueue& operator=(const AdEventQueue&) = delete;

  // `raise` runs on the worker once the clock has reached `due` (app seconds); events due at the
  // same time run in the order they were scheduled.
  void Schedule(double due, std::function<void()> raise);
  // Main thread, once per frame.
  void AdvanceClock(double now);
  std::thread::id WorkerId() const { return _worker.get_id(); }

 private:
  void WorkLoop();
  void RaiseDue(std::unique_lock<std::mutex>& lock, double now);

  const bool _waitForWorker;
  std::mutex _mutex;
  std::condition_variable _wake;
  std::condition_variable _caughtUp;
  std::map<std::pair<double, uint64_t>, std::function<void()>> _scheduled;
  uint64_t _nextSequence = 0;
  double _now = 0;
  uint64_t _advancesAsked = 0;
  uint64_t _advancesDone = 0;
  bool _stopping = false;
  std::thread _worker;  // started once everything above is ready
};

}  // namespace vindra
