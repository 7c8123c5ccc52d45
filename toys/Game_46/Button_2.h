// The rocker switch: each press tips it at once to its other side, with a clack.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "toys/Game_46/ControlSupport.h"

namespace vindra {

class Button_2 : public Component {
 public:
  bool isChange = false;
  std::shared_ptr<const AudioClip> audioClip;   // tipping closed, and open when audioClip1 is not set
  std::shared_ptr<const AudioClip> audioClip1;  // optional: tipping open
  bool isOpen = true;
  vec3 stateOpen{0};   // local euler angles
  vec3 stateClose{0};

  void Action();
  void DeAction() {}
  const MessageTable* Messages() const override { return CubeControl::Messages<Button_2>(); }
  void DescribeFields(FieldWriter& w) const override;
};

}  // namespace vindra
