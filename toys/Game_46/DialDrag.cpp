// The dial step: circling the centre turns the dial, the rattle follows the finger.
#include "toys/Game_46/DialDrag.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "toys/Game_46/ControlSupport.h"
#include "toys/Kit/ToyShell.h"

namespace vindra {

namespace {
vec2 PointerPixels() { return vec2(Input::MousePosition()); }
}  // namespace

float DialDrag::AngleOf(vec2 point, vec2 center) {
  const vec2 way = point - center;
  const float length = glm::length(way);
  if (length == 0) return 0;
  return std::acos(std::clamp(way.y / length, -1.0f, 1.0f)) * Math::Rad2Deg;
}

void DialDrag::Start() { CubeControl::MuteOwnWithTheSoundSwitch(audioSource); }

void DialDrag::Step() {
  if (isCheck)
    OnDrag();
  else
    CubeControl::PauseOwn(audioSource);
}

void DialDrag::Grab() {
  wheelBeingHeld = true;
  isCheck = true;
  const Camera* camera = Camera::Main();
  if (camera && _handle) centerPoint = vec2(camera->WorldToScreenPoint(_handle->transform().Position()));
  wheelPrevAngle = AngleOf(PointerPixels(), centerPoint);
}

// Right of the centre a growing angle is a clockwise turn, left of it a shrinking one: a clockwise
// circle raises wheelAngle on either side.
void DialDrag::OnDrag() {
  const vec2 p = PointerPixels();
  const float a = AngleOf(p, centerPoint);
  const vec2 fromCentre = p - centerPoint;
  if (glm::dot(fromCentre, fromCentre) >= kDeadRadius * kDeadRadius)
    wheelAngle += centerPoint.x < p.x ? a - wheelPrevAngle : -(a - wheelPrevAngle);
  if (Transform* wheel = _handle ? _handle->transform().Parent() : nullptr) {
    const vec3 euler = wheel->LocalEulerAngles();
    wheel->SetLocalEulerAngles({euler.x, _turn == Turn::KeepY ? euler.y : 0.0f, -(wheelAngle * direction)});
  }
  const bool soundOn = ToyShell::SoundOn();
  if (p != mousePos) {
    timeSound = kRattleHold;
    if (soundOn) CubeControl::StartOwn(audioSource);
  } else {
    if (timeSound > 0) timeSound -= Time::DeltaTime();
    if (timeSound <= 0) CubeControl::PauseOwn(audioSource);
  }
  // Sound switched off mid-turn stops the rattle, where the step above would leave it running.
  if (!soundOn) CubeControl::PauseOwn(audioSource);
  wheelPrevAngle = a;
  mousePos = p;
}

void DialDrag::Release() {
  wheelBeingHeld = false;
  isCheck = false;
  OnDrag();
}

void DialDrag::DescribeFields(FieldWriter& w) const {
  w("audioSource", audioSource);
  w.State("mousePos", mousePos);
  w.State("wheelAngle", wheelAngle);
  w.State("wheelBeingHeld", wheelBeingHeld);
  w.State("centerPoint", centerPoint);
  w.State("wheelPrevAngle", wheelPrevAngle);
  w("direction", direction);
  w.State("isCheck", isCheck);
  w.State("timeSound", timeSound);
}

}  // namespace vindra
