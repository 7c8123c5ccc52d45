// A 3D switch: each tap moves its lever or knob to the other pose in a tenth of a second, with a
// click, and toggles its light when the move completes. Taps during the move are ignored.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "toys/Game_10/ButtonState.h"

namespace vindra {

struct AudioClip;
class Light;

class SwitchButton3D : public Component {
 public:
  static constexpr float kMoveSeconds = 0.1f;

  std::shared_ptr<const AudioClip> audioChangeClip;  // optional
  ButtonState stateOn, stateOff;
  ButtonState nowState;  // the pose it rests in
  Light* pointLight = nullptr;  // optional: toggled on every completed move
  GameObject* trans = nullptr;  // the moving part
  bool isOn = false;
  RoutineId nowIe = 0;  // the move in progress

  void Start() override;
  void Do_Action();
  Routine SwitchState(ButtonState buttonState, float timeChange);

  const MessageTable* Messages() const override;
  void DescribeFields(FieldWriter& w) const override;

 private:
  void Pose(const ButtonState& from, const ButtonState& to, float u);
};

}  // namespace vindra
