// Playing named clips.
#include "engine/tween/Animator.h"

#include "engine/core/GameObject.h"

namespace vindra {

void Animator::SetTrigger(std::string_view trigger) {
  auto it = _clips.find(trigger);
  if (it == _clips.end() || !gameObject().ActiveInHierarchy()) return;
  // Recorded before the clip runs, so a clip that reads LastTrigger or TriggerCount already finds
  // itself counted.
  _lastTrigger = std::string(trigger);
  ++_triggerCount;
  it->second(*this);
}

}  // namespace vindra
