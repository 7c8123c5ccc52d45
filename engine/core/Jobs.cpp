// Worker jobs and main-thread hand-over.
#include "engine/core/Jobs.h"

#include <chrono>

#include "engine/core/WorkerThreads.h"

namespace vindra {

JobSystem::~JobSystem() {
  for (Job& job : _jobs)
    if (job.future.valid()) job.future.wait();
}

void JobSystem::Launch(std::function<void()> work, std::function<void()> done) {
  std::future<void> future;
  if constexpr (kHasWorkerThreads) {
    future = std::async(std::launch::async, std::move(work));
  } else {
    // No worker: the work is done now, and its completion still waits for the next frame.
    std::promise<void> finished;
    try {
      work();
      finished.set_value();
    } catch (...) {
      finished.set_exception(std::current_exception());
    }
    future = finished.get_future();
  }
  _jobs.push_back({_nextSequence++, std::move(future), std::move(done)});
}

void JobSystem::Post(std::function<void()> task) {
  std::lock_guard lock(_postedMutex);
  _posted.push_back(std::move(task));
}

void JobSystem::DeliverCompleted() {
  // In repeatable runs every job started before this frame is finished first, so its result lands
  // on this frame whatever the machine's speed. Completions run in start order.
  if (_deterministic) AwaitStarted();
  std::vector<Job> finished;
  for (auto it = _jobs.begin(); it != _jobs.end();) {
    if (it->future.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
      finished.push_back(std::move(*it));
      it = _jobs.erase(it);
    } else {
      ++it;
    }
  }
  for (Job& job : finished) {
    job.future.get();
    if (job.done) job.done();
  }
  std::vector<std::function<void()>> posted;
  {
    std::lock_guard lock(_postedMutex);
    posted.swap(_posted);
  }
  for (auto& task : posted) task();
}

void JobSystem::AwaitStarted() {
  for (Job& job : _jobs) job.future.wait();
}

size_t JobSystem::PendingJobs() const { return _jobs.size(); }

}  // namespace vindra
