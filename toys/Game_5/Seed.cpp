// The seed's release and reset.
#include "toys/Game_5/Seed.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "services/HapticRequest.h"
#include "toys/Game_5/FruitScript.h"
#include "toys/Game_5/SeedRemoveController.h"
#include "toys/Kit/ToyShell.h"

namespace vindra {

// The seat is remembered in the fruit's local space, so it stays right wherever the fruit has slid
// to.
void Seed::Awake() {
  defaultPosition = transform().LocalPosition();
  defaultEulerAngle = transform().LocalEulerAngles();
  rigid = GetComponent<Rigidbody>();
}

void Seed::OnTriggerEnter(Collider& other) {
  // Being seated is the kinematic flag itself. Clearing it below makes further touches return
  // here, so a seed is counted off once per seating; it also rules out a missing body.
  if (!other.gameObject().CompareTag("Tool") || !Seated()) return;
  rigid->SetKinematic(false);
  // A little hop out of the flesh, towards the viewer, before it falls.
  rigid->SetVelocity({0, 2.5f, -2});
  rigid->SetAngularVelocity({3, 1, 5});
  _releasedAt = transform().Position().y;
  if (fruitScript) fruitScript->SetNumberSeed(fruitScript->NumberSeed() - 1);
  if (ToyShell::SoundOn())
    if (SeedRemoveController* controller = SeedRemoveController::Instance()) controller->PlaySound();
  HapticRequest::DeviceVibration();
}

void Seed::FixedUpdate() {
  // Gravity doubles as the mark of a seed still falling: once it is off, later steps return here.
  // A seed let go at height 2 stops on reaching -14.
  if (!rigid || Seated() || !rigid->UseGravity() || transform().Position().y > _releasedAt - kRestDrop) return;
  rigid->SetUseGravity(false);
  rigid->SetVelocity(vec3(0));
  rigid->SetAngularVelocity(vec3(0));
}

void Seed::OnReset() {
  if (rigid) {
    rigid->SetKinematic(true);
    // Gravity was switched off when the fallen seed came to rest; without this the next release
    // would drift away instead of falling.
    rigid->SetUseGravity(true);
  }
  transform().SetLocalPosition(defaultPosition);
  transform().SetLocalEulerAngles(defaultEulerAngle);
}

void Seed::OnSetup(FruitScript& fruit) { fruitScript = &fruit; }

bool Seed::Seated() const { return rigid && rigid->IsKinematic(); }

void Seed::DescribeFields(FieldWriter& w) const {
  w.State("rigid", rigid);
  w.State("defaultPosition", defaultPosition);
  w.State("defaultEulerAngle", defaultEulerAngle);
  w.State("fruitScript", fruitScript);
  w.State("_releasedAt", _releasedAt);
}

}  // namespace vindra
