// The pop shape's input, turns, swatch colours and click.
#include "toys/Game_64/FidgetPopController.h"

#include <algorithm>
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
#include "engine/ui/UiImage.h"
#include "toys/Game_64/PopCon.h"
#include "toys/Kit/ToyShell.h"

namespace vindra {

void FidgetPopController::Configure(Camera& mainCamera, LayerMask layerCheck, float rangeCheck, bool autoRotate) {
  _mainCamera = &mainCamera;
  _layerCheck = layerCheck;
  _rangeCheck = rangeCheck;
  _autoRotate = autoRotate;
}

const Transform* FidgetPopController::CamPos() const { return _camPos ? &_camPos->transform() : nullptr; }

void FidgetPopController::Start() {
  ToyShell::ShowBanner();
  _currentActive = &gameObject();
  if (_mainCamera) _camPos = &_mainCamera->gameObject();
  poppops = gameObject().GetComponentsInChildren<PopCon>();
}

void FidgetPopController::Update() {
  if (!canInteractive || !_mainCamera) return;
  if (!_autoRotate) {
    if (Input::GetMouseButtonDown(0))
      CellTest();
    else if (Input::GetMouseButton(0))
      HandTurn();
  } else if (Input::GetMouseButton(0)) {
    CellTest();
  }
  if (!Input::GetMouseButton(0)) isInteractive = false;
}

// The pointer is kept on every test, hit or miss: a touch that lands on something other than a
// cell turns the shape from where it went down, not from an older touch.
void FidgetPopController::CellTest() {
  mousePos = Input::MousePosition();
  _ray = _mainCamera->ScreenPointToRay(Input::MousePosition());
  if (!Physics::Raycast(_ray, _raycastHit, _rangeCheck, _layerCheck)) return;
  PopCon* cell = _raycastHit.gameObject()->GetComponent<PopCon>();
  if (!cell) return;
  cell->OnEnter([this] { Func_AutoRotate(); });
  isInteractive = true;
}

void FidgetPopController::HandTurn() {
  if (isInteractive || !_currentActive) return;
  const vec3 pointer = Input::MousePosition();
  const float degrees = -((pointer.x - mousePos.x) * speedRotate * Time::DeltaTime());
  _currentActive->transform().Rotate({0, degrees, 0}, Space::World);
  mousePos = pointer;
}

void FidgetPopController::Func_AutoRotate() {
  if (!_autoRotate) return;
  if (std::any_of(poppops.begin(), poppops.end(), [](const PopCon* cell) { return !cell->isDone; })) return;
  OnReset();
  canInteractive = false;
  ++number;
  TurnOver();
}

// Odd turn counts rest at yaw 0, even ones at 180: from -1 the first turn goes 0 to 180.
void FidgetPopController::TurnOver() {
  const bool even = number % 2 == 0;
  _turn.Kill();
  const auto turn = [this, even](float t) {
    const vec3 euler = _currentActive->transform().EulerAngles();
    const float yaw = even ? Math::Lerp(0.0f, 180.0f, t) : Math::Lerp(180.0f, 0.0f, t);
    _currentActive->transform().SetEulerAngles({euler.x, yaw, euler.z});
  };
  _turn = Tweens::Float(0, 1, kTurnDuration, turn).SetTarget(this).OnComplete([this] { canInteractive = true; });
}

void FidgetPopController::SetAutoRotate(bool autoRotate) {
  if (autoRotate == _autoRotate) return;
  _autoRotate = autoRotate;
  isInteractive = false;
  if (_autoRotate) SettleForAutoTurn();
}

// A shape turned by hand comes back to the side its turn count rests on; cells that side cannot
// change count as done, so the next full round of presses turns it over as usual.
void FidgetPopController::SettleForAutoTurn() {
  if (!_currentActive) return;
  const bool backShown = number % 2 == 0;  // resting at yaw 180
  for (PopCon* cell : poppops) cell->isDone = !cell->IsChanging() && cell->IsInteractive != backShown;
  Transform& shape = _currentActive->transform();
  const float from = std::remainder(shape.EulerAngles().y - (backShown ? 180.0f : 0.0f), 360.0f);
  canInteractive = false;
  _turn.Kill();
  const auto settle = [this, backShown](float yaw) {
    const vec3 euler = _currentActive->transform().EulerAngles();
    _currentActive->transform().SetEulerAngles({euler.x, (backShown ? 180.0f : 0.0f) + yaw, euler.z});
  };
  _turn = Tweens::Float(from, 0, kTurnDuration, settle).SetTarget(this).OnComplete([this] {
    canInteractive = true;
    Func_AutoRotate();
  });
}

void FidgetPopController::OnReset() {
  for (PopCon* cell : poppops) cell->OnReset();
}

void FidgetPopController::SelectColor(const UiImage* image) {
  if (!image) return;
  for (PopCon* cell : poppops) cell->OnChange(image->color);
}

void FidgetPopController::PlayAudio() { ToyShell::PlayOneShot(audioSource, clipClick); }

void FidgetPopController::DescribeFields(FieldWriter& w) const {
  w("_rangeCheck", _rangeCheck);
  w("_layerCheck", _layerCheck.value);
  w("_mainCamera", _mainCamera);
  w("_camPos", _camPos);
  w("audioSource", audioSource);
  w.Show("clipClick", clipClick ? clipClick->name : std::string());
  w("speedRotate", speedRotate);
  w("_autoRotate", _autoRotate);
  w.Show("_ray", std::vector<vec3>{_ray.origin, _ray.direction});
  w("_raycastHit", _raycastHit.collider);
  w("_currentActive", _currentActive);
  w.State("mousePos", mousePos);
  w("poppops", poppops);
  w("isInteractive", isInteractive);
  w("canInteractive", canInteractive);
  w("number", number);
}

}  // namespace vindra
