// Turning the rollers.
#include "toys/Game_65/ShredRotate.h"

#include "engine/core/Time.h"

namespace vindra {

void ShredRotate::Update() {
  if (thisTrans) thisTrans->Rotate({_speed * Time::DeltaTime(), 0, 0}, Space::Self);
}

void ShredRotate::DescribeFields(FieldWriter& w) const {
  w("_speed", _speed);
  w.Show("thisTrans", thisTrans ? &thisTrans->gameObject() : static_cast<const GameObject*>(nullptr));
}

}  // namespace vindra
