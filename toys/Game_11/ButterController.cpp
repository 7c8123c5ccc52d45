// The butter toy's touches, counter, sounds and reset.
#include "toys/Game_11/ButterController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Text.h"
#include "toys/Game_11/ButterLine.h"
#include "toys/Kit/ToyShell.h"

namespace vindra::game11 {

// Turns each finger's path into screen points, each point into a ray, and sends OnHit to the
// object the ray meets. Pats answer through the two setters: numberAll is the count on show, while
// number_Total falls and at zero schedules OnReset by name. OnReset lays the lines afresh and
// recounts their pats; Start calls it too, so the total is set before the first touch.
void ButterController::SetNumberAll(int value) {
  numberAll = value;
  if (_txtShow) _txtShow->text = std::to_string(value);
}

void ButterController::SetNumber_Total(int value) {
  number_Total = value;
  // The IsInvoking test keeps a second reset from being queued while one is pending.
  if (value <= 0 && !IsInvoking("OnReset")) Invoke("OnReset", kResetDelay);
}

void ButterController::Start() {
  OnReset();
  ToyShell::ShowBanner();
}

void ButterController::Update() {
  // HitUnder uses the camera unchecked, so this guard has to come first.
  if (!_mainCamera) return;
  for (int i = 0; i < Input::TouchCount(); ++i) {
    const Touch touch = Input::GetTouch(i);
    if (touch.BeganOrMoved() && !touch.mouse) FollowTouch(touch);
  }
}

// A finger that touched down tests where it is; one that slid tests the way it came too, ending
// where it is now.
void ButterController::FollowTouch(const Touch& touch) {
  const vec2 from = touch.phase == TouchPhase::Moved ? touch.position - touch.deltaPosition : touch.position;
  const float length = glm::length(touch.position - from);
  // A still finger gets one test, and a 30 pixel slide gets ceil(30 / 12) = 3, set 10 pixels
  // apart. The cap of 64 bounds the raycasts, so past 768 pixels the steps grow longer.
  const int steps = std::clamp(static_cast<int>(std::ceil(length / kStrokeStepPixels)), 1, 64);
  for (int step = 1; step <= steps; ++step) HitUnder(glm::mix(from, touch.position, static_cast<float>(step) / steps));
}

void ButterController::HitUnder(vec2 screenPoint) {
  ray_ = _mainCamera->ScreenPointToRay(vec3(screenPoint, 0));
  rayhit_ = {};
  if (!Physics::Raycast(ray_, rayhit_, _rangeCheck, _layerCheck)) return;
  if (GameObject* hit = rayhit_.gameObject()) hit->SendMessage("OnHit");
}

void ButterController::OnReset() {
  // Assigned directly, since SetNumber_Total would take the zero as a finished slice and queue
  // another reset.
  number_Total = 0;
  for (ButterLine* line : butterLines) {
    if (!line) continue;
    line->OnReset();
    number_Total += line->Number_Butters();
  }
}

void ButterController::Sound_Butter() {
  if (audioClips.empty()) return;
  const auto pick = static_cast<size_t>(Random::Range(0, static_cast<int>(audioClips.size())));
  ToyShell::PlayOneShot(_audioSource, audioClips[pick]);
}

const MessageTable* ButterController::Messages() const {
  static const MessageTable table = MessageTable().On("OnReset", &ButterController::OnReset);
  return &table;
}

void ButterController::DescribeFields(FieldWriter& w) const {
  w("audioClips", audioClips);
  w("_layerCheck", _layerCheck.value);
  w("_rangeCheck", _rangeCheck);
  w("_mainCamera", _mainCamera);
  w("_audioSource", _audioSource);
  w("butterLines", butterLines);
  w.Show("rayhit_", rayhit_.collider);
  w.Show("ray_", std::vector<vec3>{ray_.origin, ray_.direction});
  w("_txtShow", _txtShow);
  w.State("numberAll", numberAll);
  w.State("number_Total", number_Total);
}

}  // namespace vindra::game11
