// A drag anywhere turns the hand to be looked at from every side: sideways it spins round on its
// pedestal and goes on, slowing, after the finger lets go; up and down it leans at the wrist,
// within limits; left alone it turns back to face the player.
#pragma once

#include "engine/core/Component.h"

namespace vindra {

class HandTurn : public Component {
 public:
  // Configuration. This object turns round; `leaning` (the wrist, above the pedestal) tips.
  Ref<GameObject> leaning;
  float degreesPerPixel = 0.4f;
  float maxTilt = 20;          // degrees up or down
  float spinDamping = 2.5f;    // per second: how fast a flung spin dies away
  float settleDelay = 1.5f;    // seconds left alone before it turns back
  float settleRate = 1.6f;     // per second, of the way back

  void Update() override;
  void DescribeFields(FieldWriter& w) const override;

 private:
  void Drag(const vec3& pointer, float dt);
  void Coast(float dt);

  float _yaw = 0, _tilt = 0;  // degrees
  float _spin = 0;            // degrees per second of yaw
  float _idle = 0;            // seconds since the last drag
  vec3 _last{0};
  bool _dragging = false;
};

}  // namespace vindra
