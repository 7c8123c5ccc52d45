// A petal's start pose and its way back.
#include "toys/Game_28/PetalScript.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace vindra {

void PetalScript::Start() {
  posStart = transform().Position();
  quaternionStart = transform().Rotation();
  rigid = GetComponent<Rigidbody>();
}

void PetalScript::OnReset() {
  transform().SetRotation(quaternionStart);
  transform().SetPosition(posStart);
  // The switch stops it too: a petal that comes back while still falling keeps no speed for the
  // next time it is plucked.
  if (rigid) {
    rigid->SetKinematic(true);
    rigid->SetUseGravity(false);
  }
  isDefault = true;
}

void PetalScript::DescribeFields(FieldWriter& w) const {
  w.State("posStart", posStart);
  w.State("quaternionStart", quaternionStart);
  w.Property("isDefault", isDefault, &PetalScript::SetIsDefault);
  w.State("rigid", rigid);
}

}  // namespace vindra
