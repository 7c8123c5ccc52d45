// Background work on a thread, or in slices on the main thread.
#include "engine/core/BackgroundTask.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <vector>

#include "engine/core/WorkerThreads.h"

namespace vindra {

namespace {
// The tasks that have slices to run, in start order; main thread only.
std::vector<BackgroundTask*>& SlicedTasks() {
  static std::vector<BackgroundTask*> tasks;
  return tasks;
}
}  // namespace

void BackgroundTask::Start(Piece piece) {
  assert(!Running() && "BackgroundTask::Start: the task still runs; Finish or Stop it first");
  _stopping = false;
  _piece = std::move(piece);
  if constexpr (kHasWorkerThreads) {
    _thread = std::thread([this] {
      while (!_stopping && _piece()) {
      }
    });
  } else {
    SlicedTasks().push_back(this);
  }
}

bool BackgroundTask::Step() {
  if (_piece && !_stopping && _piece()) return true;
  _piece = nullptr;
  std::erase(SlicedTasks(), this);
  return false;
}

void BackgroundTask::Stop() {
  _stopping = true;
  if (_thread.joinable()) _thread.join();
  if (!kHasWorkerThreads) Step();  // takes the task off the sliced list
  _piece = nullptr;
}

void BackgroundTask::Finish() {
  if (_thread.joinable()) _thread.join();
  if (!kHasWorkerThreads)
    while (Step()) {
    }
  _piece = nullptr;
}

bool BackgroundTask::Running() const { return kHasWorkerThreads ? _thread.joinable() : _piece != nullptr; }

void BackgroundTask::RunSlices(double seconds) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  while (!SlicedTasks().empty() && Clock::now() < end) {
    std::vector<BackgroundTask*> turn = SlicedTasks();
    for (BackgroundTask* task : turn)
      if (std::find(SlicedTasks().begin(), SlicedTasks().end(), task) != SlicedTasks().end()) task->Step();
  }
}

}  // namespace vindra
