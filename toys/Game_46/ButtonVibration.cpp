// The pad's buzz.
#include "toys/Game_46/ButtonVibration.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "toys/Kit/ToyShell.h"

namespace vindra {

namespace {
constexpr float kShiver = 0.012f;     // local units either way
constexpr float kPressDepth = 0.03f;  // the pad gives under the finger
}  // namespace

// DeAction puts the pad back at the position read here, so it has to be the pad's true rest.
void ButtonVibration::Start() {
  if (pad) _padRest = pad->transform().LocalPosition();
}

void ButtonVibration::Update() {
  if (!isCheck) return;
  ToyShell::Haptic();
  if (!pad) return;
  const float t = Time::Now() * 2 * Math::Pi;
  // Offsetting from `_padRest`, not the current position, keeps the shiver from drifting over many
  // frames. The unequal rates 37 and 29 stop x and y from tracing one steady circle.
  pad->transform().SetLocalPosition(_padRest + vec3(kShiver * std::sin(37 * t), kShiver * std::cos(29 * t), kPressDepth));
}

void ButtonVibration::DeAction() {
  isCheck = false;
  if (pad) pad->transform().SetLocalPosition(_padRest);
}

void ButtonVibration::DescribeFields(FieldWriter& w) const {
  w.State("isCheck", isCheck);
  w("pad", pad);
  w.State("_padRest", _padRest);
}

}  // namespace vindra
