// A decorative button: a sound (while sound is on) and a "pingpong" animation on press.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace vindra {

class AudioSource;
class Animator;

class ButtonPingPong : public Component {
 public:
  std::shared_ptr<const AudioClip> audioClip;
  AudioSource* audioSource = nullptr;
  Animator* animator = nullptr;

  // Bound to the button's press.
  void Action();
  // Bound to the button's release; nothing happens.
  void DeAction() {}

  const MessageTable* Messages() const override;
  void DescribeFields(FieldWriter& w) const override;
};

}  // namespace vindra
