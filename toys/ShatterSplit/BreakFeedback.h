// What a breakable object does when it has split: its break sound (while sound is on), a haptic tap
// (while vibration is on) and a gentle push that moves its pieces apart. Pieces carry it too.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace vindra {

class BreakFeedback : public Component {
 public:
  std::shared_ptr<const AudioClip> clip;
  float push = 1.2f;  // metres per second, away from the broken object's centre

  // "PostSplit": the objects that replace this one.
  void OnSplit(const std::vector<GameObject*>& pieces);

  const MessageTable* Messages() const override;
  void DescribeFields(FieldWriter& w) const override;
  Component* AddCopyTo(GameObject& to) const override { return to.AddComponent<BreakFeedback>(); }
};

}  // namespace vindra
