// The fidget spinner's controller.
#include "toys/Game_12/SpinnerController.h"

#include "engine/core/Application.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/EventSystem.h"
#include "toys/Game_12/SpinRules.h"
#include "toys/Kit/ToyShell.h"

namespace vindra {

void SpinnerController::Start() {
  trans = &gameObject();
  ToyShell::ShowBanner();
}

void SpinnerController::Update() {
  const vec3 pointer = Input::MousePosition();
  const bool down = Input::GetMouseButtonDown(0), held = Input::GetMouseButton(0), up = Input::GetMouseButtonUp(0);
  // The release of an earlier press goes first, or it would drop the grab the new press made.
  const bool repressed = Input::ReleasedAndPressedAgain(0);
  if (repressed) Release();
  if (down) GrabTest(pointer);
  if (held) {
    if (isClickSpinner) ArmDrag(pointer);
    if (isClickMid) CentreDrag(pointer);
  }
  if (up && !repressed) Release();
  Spin();
}

void SpinnerController::GrabTest(const vec3& pointer) {
  if (isClickSpinner || isClickMid || !_cameraMain) return;
  // A press on the overlay, the colour swatches or the banner is theirs, not the spinner's.
  if (const EventSystem* events = EventSystem::Current(); events && events->IsPointerOverGameObject()) return;
  if (!Physics::Raycast(_cameraMain->ScreenPointToRay(pointer), _raycasthit, _rangeCheck, _layerCheck)) return;
  if (_raycasthit.collider->gameObject().CompareTag("Spin")) {
    isClickMid = true;
    return;
  }
  previousPos = pointer;
  isClickSpinner = true;
  _rotateSpeed = 0;
}

void SpinnerController::ArmDrag(const vec3& pointer) {
  timeClick += Time::DeltaTime();
  angleRotate_ += SpinRules::SweptAngle(Pivot(), previousPos, pointer);
  previousPos = pointer;
}

void SpinnerController::CentreDrag(const vec3& pointer) {
  if (!_cameraMain || !trans) return;
  // The hub stays in the open middle of the screen, clear of the banner and the overlay, so the
  // spinner can always be grabbed again.
  const vec2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
  const vec2 held = glm::clamp(vec2(pointer), screen * vec2(0.15f, 0.2f), screen * vec2(0.85f, 0.8f));
  const vec3 world = _cameraMain->ScreenToWorldPoint(vec3(held, 0));
  Transform& root = trans->transform();
  root.SetPosition({world.x, world.y, root.Position().z});
}

void SpinnerController::Release() {
  if (isClickSpinner) {
    _rotateSpeed = SpinRules::ReleaseSpeed(angleRotate_, timeClick, maxRotateSpeed);
    direction = SpinRules::ReleaseDirection(angleRotate_, direction);
    angleRotate_ = 0;
    timeClick = 0;
  }
  isClickSpinner = false;
  isClickMid = false;
}

void SpinnerController::Spin() {
  if (_rotateSpeed <= 0 || !m_tran_Spinner) return;
  _rotateSpeed = SpinRules::DecayedSpeed(_rotateSpeed, Time::DeltaTime());
  m_tran_Spinner->transform().Rotate({0, 0, _rotateSpeed * static_cast<float>(direction)}, Space::Self);
}

vec3 SpinnerController::Pivot() const {
  if (!_cameraMain || !m_tran_Spinner) return vec3(0);
  const vec3 screen = _cameraMain->WorldToScreenPoint(m_tran_Spinner->transform().Position());
  return {screen.x, screen.y, 0};
}

void SpinnerController::SetColor(int colorType) {
  if (colorType < 0 || colorType >= static_cast<int>(armColors.size()) || !armRenderer) return;
  armRenderer->GetMaterial().color = armColors[static_cast<size_t>(colorType)];
}

void SpinnerController::DescribeFields(FieldWriter& w) const {
  w("_rotateSpeed", _rotateSpeed);
  w("direction", direction);
  w("_rangeCheck", _rangeCheck);
  w("_layerCheck", _layerCheck.value);
  w("_cameraMain", _cameraMain);
  w("m_tran_Spinner", m_tran_Spinner);
  w("trans", trans);
  w("angleRotate_", angleRotate_);
  w("timeClick", timeClick);
  w("previousPos", previousPos);
  w("_raycasthit", _raycasthit.collider);
  w("isClickSpinner", isClickSpinner);
  w("isClickMid", isClickMid);
  w("maxRotateSpeed", maxRotateSpeed);
  w("armRenderer", armRenderer);
  w("armColors", armColors);
}

}  // namespace vindra
