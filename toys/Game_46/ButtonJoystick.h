// The joystick: while held it leans towards the finger, and every release springs it back to its
// rest with an overshoot, a rubbery thump and, once settled, a haptic tick.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "toys/Game_46/ControlSupport.h"

namespace vindra {

class Camera;

class ButtonJoystick : public Component {
 public:
  static constexpr float kAimDepthOffset = 3.5f;  // the aim point lies this much nearer the camera than the stick
  static constexpr float kSpringSeconds = 0.1f;

  Camera* _mainCamera = nullptr;  // found when the control starts
  bool isInteractive = false;     // held
  GameObject* thisTrans = nullptr;
  GameObject* transCamera = nullptr;
  quat rotationStart{1, 0, 0, 0};  // local rotation at rest
  std::shared_ptr<const AudioClip> clip;
  float maxTilt = 35;  // degrees the stick leans at most from its rest, so it never sinks into the cube

  void Start() override;
  void Update() override;
  void Action();
  // The controller's release and the stick's own may come in either order: the first one springs
  // the stick back, once per release.
  void DeAction();
  const MessageTable* Messages() const override { return CubeControl::Messages<ButtonJoystick>(); }
  void DescribeFields(FieldWriter& w) const override;

 private:
  void Aim();
  void SpringBack();
};

}  // namespace vindra
