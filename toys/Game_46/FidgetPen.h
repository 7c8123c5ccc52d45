// The pen clicker: a plunger that snaps out and in with each press and clicks through its own
// source when it arrives.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "toys/Game_46/ControlSupport.h"

namespace vindra {

class FidgetPen : public Component {
 public:
  vec3 posStart{0};  // local position while open (out)
  vec3 posEnd{0};    // local position while closed (in)
  AudioSource* audioSource = nullptr;  // the pen's own source
  std::shared_ptr<const AudioClip> audioClip;
  bool isOpen = true;
  bool isChange = false;

  void Start() override;
  void Action();
  void DeAction() {}
  const MessageTable* Messages() const override { return CubeControl::Messages<FidgetPen>(); }
  void DescribeFields(FieldWriter& w) const override;
};

}  // namespace vindra
