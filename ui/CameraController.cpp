// Camera orbit.
#include "ui/CameraController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace vindra {

// Orbits the camera around the target's vertical axis. Each update handles the finger first and
// then adds the idle turn only if no drag is active, so the two never add up in one frame.
void CameraController::Start() { _thisTrans = &transform(); }

void CameraController::HandleDrag() {
  if (Input::TouchCount() == 0) {
    return;
  }
  Touch touch = Input::GetTouch(0);
  if (!isRotate) {
    EventSystem* events = EventSystem::Current();
    bool overWidget = events && events->IsPointerOverGameObject(touch.fingerId);
    // Only a touch that begins off the widgets starts a drag; one that slides off a button later
    // does not.
    if (touch.phase == TouchPhase::Began && !overWidget) {
      isRotate = true;
      previousPos = touch.position;
    }
    return;
  }
  if (touch.phase == TouchPhase::Moved && target) {
    float dx = touch.deltaPosition.x;
    vec3 axis = dx > 0 ? vec3(0, 1, 0) : vec3(0, -1, 0);
    // The axis carries the direction and the angle the size: dx = -10 at speed 2 and a 0.02 s
    // frame turns 0.4 degrees about (0, -1, 0).
    _thisTrans->RotateAround(target->Position(), axis, std::fabs(dx) * Time::DeltaTime() * speed_);
  } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
    isRotate = false;
  }
}

void CameraController::Update() {
  if (!_thisTrans) return;
  HandleDrag();
  if (!isRotate && target) _thisTrans->RotateAround(target->Position(), {0, 1, 0}, kIdleDegreesPerFrame);
}

void CameraController::DescribeFields(FieldWriter& w) const {
  w.Show("target", target ? &target->gameObject() : nullptr);
  w("isRotate", isRotate);
  w("speed_", speed_);
  w("previousPos", previousPos);
}

}  // namespace vindra
