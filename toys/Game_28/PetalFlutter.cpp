// Swaying forces on a dropping petal.
#include "toys/Game_28/PetalFlutter.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"

namespace vindra {

// Pushes and twists a falling body on each physics step, along sine waves driven by the game
// clock. Start takes the phase from the position at that moment, so it must run before the petal
// is moved.
void PetalFlutter::Start() {
  const vec3 grown = transform().Position();
  _phase = 3.1f * grown.x + 5.3f * grown.y;
}

void PetalFlutter::FixedUpdate() {
  Rigidbody* body = GetComponent<Rigidbody>();
  if (!body || body->IsKinematic() || body->Velocity().y > -minFall) return;
  const float swing = 2 * Math::Pi * swayHz * Time::Now() + _phase;
  // The depth swing runs at 0.7 of the sideways rate, so the path does not close into one repeated
  // loop.
  body->AddForce({sway * std::sin(swing), 0, 0.5f * sway * std::cos(0.7f * swing)}, ForceMode::Acceleration);
  body->AddTorque({0.4f * tumble * std::cos(swing), 0, tumble * std::sin(swing)}, ForceMode::Acceleration);
}

void PetalFlutter::DescribeFields(FieldWriter& w) const {
  w("sway", sway);
  w("swayHz", swayHz);
  w("tumble", tumble);
  w("minFall", minFall);
  w.State("_phase", _phase);
}

}  // namespace vindra
