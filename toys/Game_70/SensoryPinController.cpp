// The pump top's strokes, spin and hum.
#include "toys/Game_70/SensoryPinController.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerOverWidget.h"
#include "toys/Kit/ToyShell.h"

namespace vindra {

void SensoryPinController::Start() {
  ToyShell::ShowBanner();
  if (!humSource) return;
  humSource->SetVolume(0);
  humSource->Play();
  ToyShell::MuteWhileSoundOff(*humSource);
}

void SensoryPinController::Update() {
  // A stroke whose tween was killed, or whose plunger is gone, never completes: input comes back.
  if (isPin && !_stroke.IsActive()) isPin = false;
  InputStep();
  Spin();
  Hum();
}

void SensoryPinController::InputStep() {
  if (!Input::GetMouseButtonDown(0) || isPin || !_mainCamera) return;
  // The overlay's buttons and the banner are theirs, not the plunger's.
  if (PointerOverWidget()) return;
  RaycastHit hit;
  if (Physics::Raycast(_mainCamera->ScreenPointToRay(Input::MousePosition()), hit, rangeCheck, layerMask) &&
      hit.collider->gameObject().CompareTag("Item")) {
    currentSpeed = 0;
    ToyShell::Haptic();
    return;
  }
  Stroke();
}

// Down in 0.1 s, the spin added at the bottom, up in 0.1 s; taps meanwhile are ignored.
void SensoryPinController::Stroke() {
  if (!_btnTrans) return;
  isPin = true;
  ToyShell::PlayOneShot(_audioSource.Get(), _clipClick);
  ToyShell::Haptic();
  const Ref<SensoryPinController> self(this);
  _stroke = Tweens::DOLocalMoveZ(_btnTrans->transform(), kPressedZ, kHalfStroke).OnComplete([self] {
    if (!self) return;
    self->currentSpeed = std::clamp(self->currentSpeed + self->_speedAdd, 0.0f, self->_maxSpeed);
    if (!self->_btnTrans) return;
    self->_stroke = Tweens::DOLocalMoveZ(self->_btnTrans->transform(), kRestZ, kHalfStroke).OnComplete([self] {
      if (self) self->isPin = false;
    });
  });
}

// Turns by this frame's share of the speed, then slows down; it comes to rest and never turns back.
void SensoryPinController::Spin() {
  const float dt = Time::DeltaTime();
  if (_pinTrans) _pinTrans->transform().Rotate({0, 0, currentSpeed * dt}, Space::Self);
  if (currentSpeed > 0) currentSpeed = std::max(0.0f, currentSpeed - dt * _speedDegree);
}

void SensoryPinController::Hum() {
  if (!humSource || !(_maxSpeed > 0)) return;
  const float share = std::clamp(currentSpeed / _maxSpeed, 0.0f, 1.0f);
  humSource->SetVolume(humVolume * std::pow(share, 0.7f));
  humSource->SetPitch(humPitchAtRest + (humPitchAtFullSpeed - humPitchAtRest) * share);
}

void SensoryPinController::DescribeFields(FieldWriter& w) const {
  w("_btnTrans", _btnTrans);
  w("_pinTrans", _pinTrans);
  w("_audioSource", _audioSource);
  w("_clipClick", _clipClick);
  w("_mainCamera", _mainCamera);
  w("rangeCheck", rangeCheck);
  w("layerMask", layerMask.value);
  w("_maxSpeed", _maxSpeed);
  w("_speedAdd", _speedAdd);
  w("_speedDegree", _speedDegree);
  w("humSource", humSource);
  w("humVolume", humVolume);
  w("humPitchAtRest", humPitchAtRest);
  w("humPitchAtFullSpeed", humPitchAtFullSpeed);
  w.State("isPin", isPin);
  w.State("currentSpeed", currentSpeed);
  w.Show("_stroke", _stroke.IsActive());
}

}  // namespace vindra
