// The start-up driver: fixes resolution and frame rate, keeps the shell's object alive, runs the
// start-up chain to the home menu, and at quit updates the record and schedules the reminder.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace vindra {

class BootMgr : public Component {
 public:
  // Screens wider than 720 render 720 wide with the height scaled (integer arithmetic).
  static ivec2 ResolutionFor(ivec2 screen);

  void Start() override;
  void OnApplicationQuit() override;
  void OnApplicationPause(bool) override {}

  void SetResolution();
  void Init_Ads();
};

}  // namespace vindra
