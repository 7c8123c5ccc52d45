// The fidget spinner's controller.
#include "toys/Game_12/SpinnerController.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/EventSystem.h"
#include "toys/Game_12/SpinRules.h"
#include "toys/Kit/ToyShell.h"

namespace vindra {

namespace {

// Pixels kept between the spinner and a widget, clear of the widget's soft shadow.
constexpr float kClearancePixels = 12;

}  // namespace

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
  // A release already handled before GrabTest must not run twice, as the second call would clear
  // the flags the new press has just set.
  if (up && !repressed) Release();
  Spin();
}

void SpinnerController::GrabTest(const vec3& pointer) {
  if (isClickSpinner || isClickMid || !_cameraMain) return;
  // A press on the overlay, the colour swatches or the banner is theirs, not the spinner's.
  if (const EventSystem* events = EventSystem::Current(); events && events->IsPointerOverGameObject()) return;
  if (!Physics::Raycast(_cameraMain->ScreenPointToRay(pointer), _raycasthit, _rangeCheck, _layerCheck)) return;
  // The tagged centre returns before the speed is zeroed, so a turning spinner keeps turning while
  // it is carried; a hit on another collider stops it and starts an arm drag.
  if (_raycasthit.collider->gameObject().CompareTag("Spin")) {
    isClickMid = true;
    return;
  }
  // Seeds the first sweep at the press point, not where an earlier drag ended.
  previousPos = pointer;
  isClickSpinner = true;
  _rotateSpeed = 0;
}

void SpinnerController::ArmDrag(const vec3& pointer) {
  timeClick += Time::DeltaTime();
  // Summing frame by frame lets a drag count past the 180 degrees one SweptAngle can report: three
  // steps of 80 add up to 240, where start to end alone would give -120. Sweeps back and forth
  // cancel out.
  angleRotate_ += SpinRules::SweptAngle(Pivot(), previousPos, pointer);
  previousPos = pointer;
}

void SpinnerController::CentreDrag(const vec3& pointer) {
  if (!_cameraMain || !trans) return;
  // The hub goes under the finger as long as no part of the spinner would slip under a widget,
  // where it could be neither seen nor grabbed again.
  const vec3 world = _cameraMain->ScreenToWorldPoint(vec3(vec2(pointer), 0));
  const vec2 hub = SpinRules::HubInside(vec2(world), PlayArea(), reach);
  Transform& root = trans->transform();
  root.SetPosition({hub.x, hub.y, root.Position().z});
}

// Needs _cameraMain to be set; CentreDrag returns early without it.
Rect SpinnerController::PlayArea() const {
  const Rect open = ToyShell::OpenScreen(kClearancePixels, false);
  float bottom = open.y;
  const float top = open.max().y;
  if (playFloor) bottom = std::max(bottom, playFloor->ScreenRect().max().y + kClearancePixels);
  const vec3 a = _cameraMain->ScreenToWorldPoint({open.x, bottom, 0});
  const vec3 b = _cameraMain->ScreenToWorldPoint({open.max().x, top, 0});
  // Sorts the corners per axis, so width and height are not negative whichever way the camera maps
  // screen to world.
  const vec2 low = glm::min(vec2(a), vec2(b)), high = glm::max(vec2(a), vec2(b));
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void SpinnerController::Release() {
  if (isClickSpinner) {
    // Speed and direction are both taken from the summed angle before it is cleared. GrabTest does
    // not reset the sums, so the next drag relies on the zeros left here. A tap with no sweep
    // leaves the body at rest.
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
  // The turn is per call and not scaled by the frame time, while the decay above is: from 6, one
  // second of frames leaves about 5.67.
  m_tran_Spinner->transform().Rotate({0, 0, _rotateSpeed * static_cast<float>(direction)}, Space::Self);
}

vec3 SpinnerController::Pivot() const {
  if (!_cameraMain || !m_tran_Spinner) return vec3(0);
  const vec3 screen = _cameraMain->WorldToScreenPoint(m_tran_Spinner->transform().Position());
  // Depth is dropped to match the pointer's z of 0, so SweptAngle compares directions within the
  // screen plane.
  return {screen.x, screen.y, 0};
}

void SpinnerController::SetColor(int colorType) {
  // The range test comes before the cast below, which would turn a negative number into a huge
  // index.
  if (colorType < 0 || colorType >= static_cast<int>(armColors.size()) || !armRenderer) return;
  armRenderer->GetMaterial().color = armColors[static_cast<size_t>(colorType)];
}

void SpinnerController::DescribeFields(FieldWriter& w) const {
  w.State("_rotateSpeed", _rotateSpeed);
  w("direction", direction);
  w("_rangeCheck", _rangeCheck);
  w("_layerCheck", _layerCheck.value);
  w("_cameraMain", _cameraMain);
  w("m_tran_Spinner", m_tran_Spinner);
  w.State("trans", trans);
  w.State("angleRotate_", angleRotate_);
  w.State("timeClick", timeClick);
  w.State("previousPos", previousPos);
  w.State("_raycasthit", _raycasthit.collider);
  w.State("isClickSpinner", isClickSpinner);
  w.State("isClickMid", isClickMid);
  w("maxRotateSpeed", maxRotateSpeed);
  w("armRenderer", armRenderer);
  w("armColors", armColors);
  w("reach", reach);
  w("playFloor", playFloor);
}

}  // namespace vindra
