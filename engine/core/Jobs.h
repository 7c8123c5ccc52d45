// Work off the main thread whose results come back to the main thread.
//
// In deterministic runs every job started before a frame is awaited when that frame begins, and
// completions run then in the order the jobs were started, so results land on the same frame
// every run.
#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <vector>

namespace vindra {

class JobSystem {
 public:
  explicit JobSystem(bool deterministic) : _deterministic(deterministic) {}
  JobSystem(const JobSystem&) = delete;
  JobSystem& operator=(const JobSystem&) = delete;
  ~JobSystem();

  // Runs `work` on a worker thread (where the build has none, at once) and then `done(result)` on
  // the main thread when the next frame begins, or later.
  template <class R>
  void Run(std::function<R()> work, std::function<void(R)> done) {
    auto result = std::make_shared<R>();
    Launch([work = std::move(work), result] { *result = work(); },
           [done = std::move(done), result] { done(std::move(*result)); });
  }
  void Run(std::function<void()> work, std::function<void()> done) { Launch(std::move(work), std::move(done)); }

  // Queues a task for the main thread; callable from any thread.
  void Post(std::function<void()> task);

  // Main thread, start of a frame: runs finished jobs' completions and posted tasks.
  void DeliverCompleted();
  // Waits for every job started so far (quitting, and the start of frames in repeatable runs).
  void AwaitStarted();
  bool Deterministic() const { return _deterministic; }
  size_t PendingJobs() const;

 private:
  struct Job {
    uint64_t sequence;
    std::future<void> future;
    std::function<void()> done;
  };
  void Launch(std::function<void()> work, std::function<void()> done);

  bool _deterministic;
  uint64_t _nextSequence = 0;
  std::vector<Job> _jobs;  // main thread only
  mutable std::mutex _postedMutex;
  std::vector<std::function<void()>> _posted;
};

}  // namespace vindra
