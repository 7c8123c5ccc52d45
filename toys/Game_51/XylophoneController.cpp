// The finger's ray, the selected bar and its note.
#include "toys/Game_51/XylophoneController.h"

#include "engine/core/GameObject.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "toys/Game_51/Xylophone.h"
#include "toys/Kit/ToyShell.h"

namespace vindra::game51 {

void XylophoneController::Start() { ToyShell::ShowBanner(); }

void XylophoneController::Update() { OnTap(); }

void XylophoneController::OnTap() {
  // A tap pressed and lifted within one frame is never held, yet the finger touched the bar.
  const bool down = Input::GetMouseButton(0) || Input::GetMouseButtonDown(0);
  if (down && mainCamera) {
    _rayCheck = mainCamera->ScreenPointToRay(Input::MousePosition());
    _rayHit = {};
    if (Physics::Raycast(_rayCheck, _rayHit, _rangeCheck, _layerCheck))
      if (GameObject* hit = _rayHit.gameObject(); hit && hit != _currentSelect.Get()) Select(*hit);
  }
  if (Input::GetMouseButtonUp(0)) _currentSelect = nullptr;
}

void XylophoneController::Select(GameObject& bar) {
  _currentSelect = &bar;
  if (Xylophone* xylophone = bar.GetComponent<Xylophone>()) xylophone->OnAction();
}

void XylophoneController::DescribeFields(FieldWriter& w) const {
  w("_rangeCheck", _rangeCheck);
  w("_layerCheck", _layerCheck.value);
  w("mainCamera", mainCamera);
  w.Show("_rayCheck", std::vector<vec3>{_rayCheck.origin, _rayCheck.direction});
  w.Show("_rayHit", _rayHit.collider);
  w.State("_currentSelect", _currentSelect);
}

}  // namespace vindra::game51
