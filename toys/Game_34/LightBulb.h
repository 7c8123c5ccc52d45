// A flying light bulb: each flight ends after four seconds, or at once when it is smashed; either
// way it stops dead and goes back to its pool.
#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Rigidbody.h"

namespace vindra {

class LightBulb : public Component {
 public:
  static constexpr float kFlightSeconds = 4;

  Ref<Rigidbody> rigidbody;  // cached when the bulb first starts
  RoutineId nowIE = 0;       // the current flight's end

  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;
  // Smashed: the flight ends now.
  void Action();
  Routine CallDisable();

  void DescribeFields(FieldWriter& w) const override;

 private:
  // Both velocities go: a bulb used again starts from rest, not spinning as it was left.
  void Park();
};

}  // namespace vindra
