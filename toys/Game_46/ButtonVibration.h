// The buzzing pad: a haptic tick every frame it is held, and a soft shiver of its pad to show it.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "toys/Game_46/ControlSupport.h"

namespace vindra {

class ButtonVibration : public Component {
 public:
  bool isCheck = false;  // held
  GameObject* pad = nullptr;  // the part that shivers while held (optional)

  void Start() override;
  void Update() override;
  void Action() { isCheck = true; }
  void DeAction();
  const MessageTable* Messages() const override { return CubeControl::Messages<ButtonVibration>(); }
  void DescribeFields(FieldWriter& w) const override;

 private:
  vec3 _padRest{0};
};

}  // namespace vindra
