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
  canInteractive = false;
  ++number;
  Flip();
}

// Odd flips turn the board from yaw 180 to 0, even ones back; the board starts at 180. Cells
// that finish their morphs during a flip can start the next one: it takes over from the running
// flip, so that input comes back only when the board has come to rest.
void PoppopController::Flip() {
  const bool even = number % 2 == 0;
  _flip.Kill();
  const auto turn = [this, even](float t) {
    const vec3 euler = transform().EulerAngles();
    const float yaw = even ? Math::Lerp(0.0f, 180.0f, t) : Math::Lerp(180.0f, 0.0f, t);
    transform().SetEulerAngles({euler.x, yaw, euler.z});
  };
  _flip = Tweens::Float(0, 1, kFlipDuration, turn).SetTarget(this).OnComplete([this] { canInteractive = true; });
}

void PoppopController::PlayAudio() { ToyShell::PlayOneShot(audioSource, clipClick); }

void PoppopController::DescribeFields(FieldWriter& w) const {
  w("_rangeCheck", _rangeCheck);
  w("_layerCheck", _layerCheck.value);
  w("_mainCamera", _mainCamera);
  w("audioSource", audioSource);
  w.Show("clipClick", clipClick ? clipClick->name : std::string());
  w.Show("_ray", std::vector<vec3>{_ray.origin, _ray.direction});
  w("_raycastHit", _raycastHit.collider);
  w("_currentActive", _currentActive);
  w("poppops", poppops);
  w("number", number);
  w("canInteractive", canInteractive);
  w("listInteractive", listInteractive);
}

}  // namespace vindra
