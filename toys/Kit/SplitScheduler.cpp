// Running queued split tasks.
#include "toys/Kit/SplitScheduler.h"

#include "engine/core/Time.h"

namespace vindra {

// Queues split requests and sends them as "Split" messages late in a frame, either all at once or
// spaced by a cooldown. Planes wait in the target's local space and are converted back when sent,
// so they follow a target that moves.
void SplitScheduler::Queue(GameObject& target, const std::vector<Plane>& worldPlanes) {
  _tasks.push_back({&target, ToLocal(target.transform(), worldPlanes)});
}

void SplitScheduler::LateUpdate() {
  if (frameCooldown <= 0) {
    // A task may queue more; those wait for the next frame.
    for (size_t n = _tasks.size(); n > 0; --n) {
      // Taken off the queue before running, since the message may queue more.
      Task task = std::move(_tasks.front());
      _tasks.pop_front();
      Run(task);
    }
    return;
  }
  while (!_tasks.empty() && !_tasks.front().target) _tasks.pop_front();  // dropped without using a turn
  // With a cooldown of 3, a task run in frame 10 lets the next run in frame 13.
  if (_tasks.empty() || Time::FrameCount() - _lastRunFrame < frameCooldown) return;
  Task task = std::move(_tasks.front());
  _tasks.pop_front();
  _lastRunFrame = Time::FrameCount();
  Run(task);
}

void SplitScheduler::Run(const Task& task) {
  GameObject* target = task.target.Get();
  if (!target) return;
  std::vector<Plane> planes;
  for (const LocalPlane& local : task.planes) planes.push_back(ToWorld(target->transform(), local));
  target->SendMessage("Split", planes);
}

void SplitScheduler::DescribeFields(FieldWriter& w) const {
  w("frameCooldown", frameCooldown);
  w.Show("queued", static_cast<int>(_tasks.size()));
}

}  // namespace vindra
