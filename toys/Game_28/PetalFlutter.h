// The flutter of a falling petal: the air (its body's drag) holds it back, sways it from side to
// side and tips it as it drops, so that it drifts down rather than falls. It does nothing while the
// petal is on the flower, held, or lying on the ground.
#pragma once

#include "engine/core/Component.h"

namespace vindra {

class PetalFlutter : public Component {
 public:
  float sway = 2.5f;     // sideways acceleration at the height of a swing, m/s²
  float swayHz = 0.9f;
  float tumble = 1.5f;   // turning acceleration at the height of a swing, rad/s²
  float minFall = 0.3f;  // it flutters only while dropping faster than this, m/s

  void Start() override;
  void FixedUpdate() override;
  void DescribeFields(FieldWriter& w) const override;

 private:
  float _phase = 0;  // from where the petal grew, so that neighbours do not sway in step
};

}  // namespace vindra
