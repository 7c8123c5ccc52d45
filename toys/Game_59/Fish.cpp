// A fish's swim, startle and exit.
#include "toys/Game_59/Fish.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "toys/Game_59/AquariumController.h"

namespace vindra {

// Moves a fish along its own left axis, so turning it is all that steers it. OnSetup opens each
// crossing, a tap may reverse it once, and touching a "Hole" trigger hands it to the controller's
// pool.
void Fish::Start() {
  if (!tran) tran = &transform();
}

void Fish::Update() {
  if (tran) tran->Translate(vec3(-1, 0, 0) * (static_cast<float>(_direction) * _speed), Space::Self);
}

void Fish::OnTriggerEnter(Collider& other) {
  if (!other.gameObject().CompareTag("Hole")) return;
  if (AquariumController* controller = AquariumController::Instance()) controller->AddPooling(gameObject());
}

void Fish::OnSetup(float posX) {
  _speed = Random::Range(0.01f, 0.02f);
  isClick = false;
  // A new fish can be set up before its Start has run.
  if (!tran) tran = &transform();
  tran->SetEulerAngles(posX < 0 ? vec3(0, 180, 0) : vec3(0));
}

void Fish::OnInteractive() {
  if (isClick || !tran) return;
  _speed *= kStartledSpeedUp;
  const float heading = tran->EulerAngles().y;  // in [0, 360)
  // The margin of 10 degrees absorbs rounding when the rotation is read back as angles.
  tran->SetEulerAngles(std::abs(heading - 180) < 10 ? vec3(0) : vec3(0, 180, 0));
  isClick = true;
}

void Fish::DescribeFields(FieldWriter& w) const {
  w.State("_speed", _speed);
  w.Show("tran", tran ? &tran->gameObject() : nullptr);
  w("_direction", _direction);
  w.State("isClick", isClick);
}

}  // namespace vindra
