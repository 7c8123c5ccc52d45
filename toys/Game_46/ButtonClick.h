// A control that snaps between two places along its local x (a slide), or clicks on by 30° at a
// time (a rotary clicker), with a click through the cube's shared source or its own ratchet loop.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "toys/Game_46/ControlSupport.h"

namespace vindra {

class ButtonClick : public Component {
 public:
  enum class ButtonType { Change = 0, Rotate = 1 };

  AudioSource* audioSource = nullptr;  // optional: the control's own looping sound
  std::shared_ptr<const AudioClip> audioClip;
  bool isOpen = true;     // a slide rests at _destination while open, at _default while not
  bool isChange = false;  // a rotary clicker is turning
  float _default = -1.35f;
  float _destination = -1.414882f;
  ButtonType buttonType = ButtonType::Change;

  void Start() override;
  void Action();
  void DeAction() {}
  const MessageTable* Messages() const override { return CubeControl::Messages<ButtonClick>(); }
  void DescribeFields(FieldWriter& w) const override;
};

}  // namespace vindra
