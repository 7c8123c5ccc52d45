// A bulb's flights.
#include "toys/Game_34/LightBulb.h"

#include "toys/Game_34/LightBulbController.h"

namespace vindra {

// Runs one flight per activation: enabling starts a timer, and either its end or a smash stops the
// bulb, deactivates it and hands it to the controller's pool.
void LightBulb::Start() { rigidbody = GetComponent<Rigidbody>(); }

void LightBulb::OnEnable() { nowIE = StartCoroutine(CallDisable()); }

void LightBulb::OnDestroy() { StopAllCoroutines(); }

void LightBulb::Action() {
  // The timer goes first so that a flight parks its bulb once; the pool does not check for
  // duplicates, and a bulb in it twice could be handed out twice.
  StopCoroutine(nowIE);
  nowIE = 0;
  Park();
}

Routine LightBulb::CallDisable() {
  co_await WaitForSeconds{kFlightSeconds};
  nowIE = 0;
  Park();
}

void LightBulb::Park() {
  // The cached body is set in Start, so a bulb parked before that looks it up here.
  Rigidbody* body = rigidbody ? rigidbody.Get() : GetComponent<Rigidbody>();
  if (body) {
    body->SetVelocity(vec3(0));
    body->SetAngularVelocity(vec3(0));
  }
  // Deactivated before pooling, because the pool expects inactive objects and enabling one again
  // is what starts its next flight's timer.
  gameObject().SetActive(false);
  if (LightBulbController* controller = LightBulbController::Instance()) controller->Pooling_Add(false, gameObject());
}

void LightBulb::DescribeFields(FieldWriter& w) const {
  w.State("rigidbody", rigidbody);
  w.State("nowIE", nowIE);
}

}  // namespace vindra
