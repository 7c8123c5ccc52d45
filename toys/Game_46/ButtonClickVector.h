// A control that snaps between two local positions (a clicker pushed in and let out), or clicks on
// by 30° at a time (a rotary clicker), like ButtonClick but placed by whole positions.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "toys/Game_46/ControlSupport.h"

namespace vindra {

class ButtonClickVector : public Component {
 public:
  enum class ButtonType { Change = 0, Rotate = 1 };

  AudioSource* audioSource = nullptr;  // optional: the control's own looping sound
  std::shared_ptr<const AudioClip> audioClip;
  bool isOpen = true;     // rests at _default while open, at _destination while not
  bool isChange = false;  // a rotary clicker is turning
  vec3 _default{0};
  vec3 _destination{0};
  ButtonType buttonType = ButtonType::Change;

  void Start() override;
  void Action();
  void DeAction() {}
  const MessageTable* Messages() const override { return CubeControl::Messages<ButtonClickVector>(); }
  void DescribeFields(FieldWriter& w) const override;
};

}  // namespace vindra
