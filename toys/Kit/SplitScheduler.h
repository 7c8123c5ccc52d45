// Spreads split requests over frames: a task is an object and its planes, kept in the object's
// local frame as it was when queued, and sent as "Split" (in world space again) when its turn comes.
#pragma once

#include <deque>
#include <vector>

#include "engine/core/Component.h"
#include "toys/Kit/PlaneSpace.h"

namespace vindra {

class SplitScheduler : public Component {
 public:
  // 0: every queued task runs in the frame it was queued; n: one task at most every n frames,
  // oldest first.
  int frameCooldown = 0;

  void Queue(GameObject& target, const std::vector<Plane>& worldPlanes);
  size_t QueuedCount() const { return _tasks.size(); }

  // Late, so that tasks queued in a frame's updates can still run in that frame.
  void LateUpdate() override;
  void DescribeFields(FieldWriter& w) const override;

 private:
  struct Task {
    Ref<GameObject> target;
    std::vector<LocalPlane> planes;
  };
  static void Run(const Task& task);

  std::deque<Task> _tasks;
  int64_t _lastRunFrame = INT64_MIN / 2;
};

}  // namespace vindra
