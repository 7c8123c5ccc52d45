// The board's input, flips, swatch colours and click.
#include "toys/Game_63/PoppopController.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiImage.h"
#include "toys/Game_63/Poppop.h"
#include "toys/Kit/ToyShell.h"

namespace vindra {

void PoppopController::Configure(Camera& mainCamera, LayerMask layerCheck, float rangeCheck) {
  _mainCamera = &mainCamera;
  _layerCheck = layerCheck;
  _rangeCheck = rangeCheck;
}

void PoppopController::Start() {
  poppops = gameObject().GetComponentsInChildren<Poppop>();
  ToyShell::ShowBanner();
}

void PoppopController::Update() {
  if (!Input::GetMouseButton(0) || !canInteractive || !_mainCamera) return;
  _ray = _mainCamera->ScreenPointToRay(Input::MousePosition());
  if (!Physics::Raycast(_ray, _raycastHit, _rangeCheck, _layerCheck)) return;
  GameObject* hit = _raycastHit.gameObject();
  _currentActive = hit;
  std::string name = hit->name;
  if (Poppop* cell = hit->GetComponent<Poppop>()) cell->OnEnter([this, name] { OnReset(name); });
}

void PoppopController::SelectColor(const UiImage* image) {
  if (!image || !_currentActive) return;
  if (Poppop* cell = _currentActive->GetComponent<Poppop>()) cell->OnChange(image->color);
}

void PoppopController::OnReset(const std::string& nameCheck) {
  if (std::find(listInteractive.begin(), listInteractive.end(), nameCheck) == listInteractive.end())
    listInteractive.push_back(nameCheck);
  if (listInteractive.size() < 2) return;
  listInteractive.clear();
  const bool flipping = !canInteractive;
  canInteractive = false;
  ++number;
  if (flipping)
    ++_flipsWaiting;
  else
    Flip();
}

// Odd flips turn the board from yaw 180 to 0, even ones back; the board starts at 180. Cells
// that finish their morphs during a flip ask for the next one, which waits for this one to end:
// the board never jumps, and input comes back only once it has come to rest.
void PoppopController::Flip() {
  const int flip = number - _flipsWaiting;
  const float from = flip % 2 == 0 ? 0.0f : 180.0f, to = 180.0f - from;
  // Where the board is, in the turn's own range, so that it goes on smoothly and the same way round.
  const float start = from + Math::DeltaAngle(from, transform().EulerAngles().y);
  const auto turn = [this, start, to](float t) {
    const vec3 euler = transform().EulerAngles();
    transform().SetEulerAngles({euler.x, Math::Lerp(start, to, t), euler.z});
  };
  _flip = Tweens::Float(0, 1, kFlipDuration, turn).SetTarget(this).OnComplete([this] { FlipEnded(); });
}

void PoppopController::FlipEnded() {
  if (_flipsWaiting == 0) {
    canInteractive = true;
    return;
  }
  --_flipsWaiting;
  Flip();
}

void PoppopController::PlayAudio() { ToyShell::PlayOneShot(audioSource, clipClick); }

void PoppopController::DescribeFields(FieldWriter& w) const {
  w("_rangeCheck", _rangeCheck);
  w("_layerCheck", _layerCheck.value);
  w("_mainCamera", _mainCamera);
  w("audioSource", audioSource);
  w.Show("clipClick", clipClick ? clipClick->name : std::string());
  w.Show("_ray", std::vector<vec3>{_ray.origin, _ray.direction});
  w.State("_raycastHit", _raycastHit.collider);
  w.State("_currentActive", _currentActive);
  w.State("poppops", poppops);
  w.State("number", number);
  w.State("canInteractive", canInteractive);
  w.State("listInteractive", listInteractive);
  w.State("_flipsWaiting", _flipsWaiting);
}

}  // namespace vindra
