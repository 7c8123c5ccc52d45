// Leaning towards the finger and springing back.
#include "toys/Game_46/ButtonJoystick.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "toys/Kit/ToyShell.h"

namespace vindra {

// Leans the stick towards the pointer while it is held, then tweens it back to rest. Action begins
// the hold, Update aims each frame, and the button's release or DeAction ends it; SpringBack
// clears isInteractive, so whichever comes second does nothing. Start stores the camera and rest
// rotation the others rely on.
void ButtonJoystick::Start() {
  thisTrans = &gameObject();
  _mainCamera = Camera::Main();
  transCamera = _mainCamera ? &_mainCamera->gameObject() : nullptr;
  rotationStart = transform().LocalRotation();
}

void ButtonJoystick::Update() {
  if (!isInteractive) return;
  if (Input::GetMouseButton(0)) Aim();
  if (Input::GetMouseButtonUp(0)) SpringBack();
}

void ButtonJoystick::Action() {
  Tweens::Kill(&transform());  // a spring still settling gives way to the finger
  isInteractive = true;
}

void ButtonJoystick::DeAction() {
  if (isInteractive) SpringBack();
}

// Forward at the point under the finger, kAimDepthOffset before the stick, within maxTilt of rest.
void ButtonJoystick::Aim() {
  if (!_mainCamera || !transCamera) return;
  Transform& stick = transform();
  const vec3 pointer = Input::MousePosition();
  const float depth = stick.Position().z - transCamera->transform().Position().z - kAimDepthOffset;
  const vec3 aim = _mainCamera->ScreenToWorldPoint({pointer.x, pointer.y, depth});
  // Rest in world space: the parent's present rotation times the stored local one, so the tilt
  // limit turns with the parent.
  const quat rest = (stick.Parent() ? stick.Parent()->Rotation() : quat(1, 0, 0, 0)) * rotationStart;
  const vec3 restForward = rest * vec3(0, 0, 1);
  vec3 forward = aim - stick.Position();
  if (glm::length(forward) < 1e-5f) return;
  forward = glm::normalize(forward);
  const float tilt = std::acos(std::clamp(glm::dot(forward, restForward), -1.0f, 1.0f)) * Math::Rad2Deg;
  // Past the limit the lean keeps its direction but not its size: with maxTilt 30, a finger 50
  // degrees off gives 30.
  if (tilt > maxTilt) {
    const vec3 axis = glm::cross(restForward, forward);
    // Pointing straight away from rest leaves no axis to turn about, so the stick keeps its last
    // pose.
    if (glm::length(axis) < 1e-5f) return;
    forward = Math::AngleAxis(maxTilt, glm::normalize(axis)) * restForward;
  }
  stick.LookAt(stick.Position() + forward, rest * vec3(0, 1, 0));
}

void ButtonJoystick::SpringBack() {
  isInteractive = false;
  Tweens::Kill(&transform());
  Tweens::DOLocalRotateQuaternion(transform(), rotationStart, kSpringSeconds)
      .SetEase(Ease::InOutFlash)
      .OnComplete([] { ToyShell::Haptic(); });
  CubeControl::PlayShared(clip);
}

void ButtonJoystick::DescribeFields(FieldWriter& w) const {
  w("_mainCamera", _mainCamera);
  w.State("isInteractive", isInteractive);
  w("thisTrans", thisTrans);
  w("transCamera", transCamera);
  w.State("rotationStart", rotationStart);
  w("clip", clip);
  w("maxTilt", maxTilt);
}

}  // namespace vindra
