// Turning the hand by dragging.
#include "toys/Game_60/HandTurn.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerOverWidget.h"

namespace vindra {

void HandTurn::Update() {
  const float dt = Time::DeltaTime();
  const vec3 pointer = Input::MousePosition();
  // A press on a widget starts no drag. One elsewhere stops any leftover spin, and setting _last
  // here makes the first Drag move by zero.
  if (Input::GetMouseButtonDown(0) && !PointerOverWidget()) {
    _dragging = true;
    _last = pointer;
    _spin = 0;
  }
  if (_dragging && Input::GetMouseButton(0))
    Drag(pointer, dt);
  else
    _dragging = false;
  // Tested after the drag step, so the frame of release already coasts.
  if (!_dragging) Coast(dt);
  transform().SetLocalEulerAngles({0, _yaw, 0});
  if (leaning) leaning->transform().SetLocalEulerAngles({_tilt, 0, 0});
}

// Dragging right turns the hand's front to the right, dragging up leans it back.
void HandTurn::Drag(const vec3& pointer, float dt) {
  // At 0.4 degrees per pixel, 50 pixels make 20 degrees, the whole default tilt to one side.
  const vec2 moved = vec2(pointer - _last) * degreesPerPixel;
  _last = pointer;
  _yaw = Math::Repeat360(_yaw - moved.x);
  _tilt = std::clamp(_tilt + moved.y, -maxTilt, maxTilt);
  // The spin a release leaves is the drag's recent speed.
  if (dt > 0) _spin = Math::Lerp(_spin, -moved.x / dt, 0.5f);
  _idle = 0;
}

void HandTurn::Coast(float dt) {
  _yaw = Math::Repeat360(_yaw + _spin * dt);
  _spin *= std::exp(-spinDamping * dt);
  // Decay alone only creeps towards zero, and the settling below waits for a spin of exactly 0.
  if (std::fabs(_spin) < 1) _spin = 0;
  _idle += dt;
  if (_idle < settleDelay || _spin != 0) return;
  // Share of the remaining way covered this frame; the exponential keeps the pace the same at
  // different frame rates.
  const float back = 1 - std::exp(-settleRate * dt);
  // DeltaAngle is signed, so yaw 350 counts as -10 and turns on up to 360 instead of back through
  // 180.
  _yaw = Math::Repeat360(_yaw - Math::DeltaAngle(0, _yaw) * back);
  _tilt -= _tilt * back;
}

void HandTurn::DescribeFields(FieldWriter& w) const {
  w("leaning", leaning);
  w("degreesPerPixel", degreesPerPixel);
  w("maxTilt", maxTilt);
  w("spinDamping", spinDamping);
  w("settleDelay", settleDelay);
  w("settleRate", settleRate);
  w.State("_yaw", _yaw);
  w.State("_tilt", _tilt);
  w.State("_spin", _spin);
  w.State("_idle", _idle);
  w.State("_last", _last);
  w.State("_dragging", _dragging);
}

}  // namespace vindra
