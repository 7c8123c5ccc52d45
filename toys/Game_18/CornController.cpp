// The cob's entry, the rubbing and the reset.
#include "toys/Game_18/CornController.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "toys/Game_18/Corn.h"
#include "toys/Game_18/KernelFlights.h"
#include "toys/Kit/ToyShell.h"

namespace vindra {

// Runs the toy as a cycle: OnReset restores the kernels and starts Effect_Show, which opens the
// rubbing by setting isStart at its end. Update then turns the held pointer into a point on the
// cob, and Rub pops the kernels around it. When the count runs out, Update closes the rubbing and
// schedules the next OnReset.
void CornController::Start() {
  // Must be read before the first Effect_Show, which moves the leaf away and needs this place to
  // put it back on each new round.
  if (_trans_Leaf) _localPos_Leaf = _trans_Leaf->transform().LocalPosition();
  OnReset();
  ToyShell::ShowBanner();
}

void CornController::Update() {
  if (!isStart || !Input::GetMouseButton(0) || !_mainCamera) return;
  const Ray ray = _mainCamera->ScreenPointToRay(Input::MousePosition());
  // No layer mask is passed, so the ray may also land on the bare core between popped kernels;
  // only the box in Rub is filtered by layer.
  if (!Physics::Raycast(ray, _raycasthit, _rangeCheck)) return;
  numberTotal -= Rub(_raycasthit.point);
  if (numberTotal <= 0) {
    // Stops the next frames from rubbing and from scheduling a second reset during the delay.
    isStart = false;
    Invoke("OnReset", kResetDelay);
  }
}

int CornController::Rub(const vec3& point) {
  int popped = 0;
  for (Collider* collider : Physics::OverlapBox(point, _halfBox, quat(1, 0, 0, 0), _layerCheck)) {
    // Only a kernel is counted: anything else on the layer would end the cob early.
    Corn* corn = collider->GetComponent<Corn>();
    // A popped kernel is not met again, since OnHit switched its collider off; that keeps each one
    // from being counted twice.
    if (!corn || !corn->IsActiveAndEnabled()) continue;
    collider->gameObject().SendMessage("OnHit", {}, SendMessageOptions::RequireReceiver);
    if (_audioSource) ToyShell::PlayOneShot(_audioSource, _audioSource->clip);
    ToyShell::Haptic();
    if (flights)
      if (const auto* renderer = corn->GetComponent<MeshRenderer>())
        flights->Launch(corn->transform(), renderer->SharedMaterial(), transform().Position());
    ++popped;
  }
  return popped;
}

void CornController::OnReset() {
  numberTotal = static_cast<int>(_corns.size());
  for (Corn* corn : _corns)
    if (corn) corn->OnReset();
  // Two entries running at once would both write the cob's position.
  StopCoroutine(_show);
  _show = StartCoroutine(Effect_Show());
}

Routine CornController::Effect_Show() {
  Transform* leaf = _trans_Leaf ? &_trans_Leaf->transform() : nullptr;
  if (leaf) leaf->SetLocalPosition(_localPos_Leaf);
  transform().SetPosition(_starPos);
  // t grows by seconds, so the descent takes about one second; the husk's loop below adds twice as
  // much and takes about half a second.
  for (float t = 0; t < 1; t += Time::DeltaTime()) {
    transform().SetPosition(Math::Lerp(_starPos, _defaultPos, t));
    co_await NextFrame{};
  }
  transform().SetPosition(_defaultPos);  // exactly at rest, whatever the last frame's step
  if (leaf) {
    ToyShell::PlayOneShot(_audioSource, clipHusk);
    // World position, read once the cob is at rest, because the leaf's target _starPos is a world
    // position too.
    const vec3 start = leaf->Position();
    for (float t = 0; t < 1; t += 2 * Time::DeltaTime()) {
      leaf->SetPosition(Math::Lerp(start, _starPos, t));
      co_await NextFrame{};
    }
    leaf->SetPosition(_starPos);
  }
  isStart = true;
}

const MessageTable* CornController::Messages() const {
  static const MessageTable table = MessageTable().On("OnReset", &CornController::OnReset);
  return &table;
}

void CornController::DescribeFields(FieldWriter& w) const {
  w("_mainCamera", _mainCamera);
  w("_rangeCheck", _rangeCheck);
  w("_layerCheck", _layerCheck.value);
  w("_halfBox", _halfBox);
  w("_starPos", _starPos);
  w("_defaultPos", _defaultPos);
  w("_audioSource", _audioSource);
  w("_trans_Leaf", _trans_Leaf);
  w("_corns", _corns);
  w("flights", flights);
  w.Show("clipHusk", clipHusk ? clipHusk->name : std::string());
  w.State("_localPos_Leaf", _localPos_Leaf);
  w.State("numberTotal", numberTotal);
  w.State("_raycasthit", _raycasthit.collider);
  w.State("isStart", isStart);
}

}  // namespace vindra
