// The press cell: side test, feedback and morph.
#include "toys/Game_63/Poppop.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "toys/Game_63/PoppopController.h"
#include "toys/Kit/ToyShell.h"

namespace vindra {

void Poppop::Start() {
  meshFilter = GetComponent<MeshFilter>();
  _meshRenderer = GetComponent<MeshRenderer>();
  // Takes the mesh from the filter found above; OnEnter ignores presses while the morph has no
  // mesh.
  if (meshFilter) _morph.Setup(*meshFilter->GetMesh(), numberCheck, numberMin);
}

void Poppop::Update() { _morph.WriteWhileChanging(); }

void Poppop::OnEnter(std::function<void()> callBack) {
  // The controller calls this on each frame the button is held over the cell, so presses during a
  // running morph are dropped here.
  if (_morph.isChange || !_morph.mesh) return;
  PoppopController* controller = PoppopController::Instance();
  if (!controller || !controller->MainCamera()) return;
  const float angle = PressMorph::ViewAngle(transform(), controller->MainCamera()->transform().Position());
  const std::optional<bool> pressed = PressMorph::StateAfterPress(angle, IsInteractive);
  // No value means this press changes nothing from this side: no click, no haptic, and callBack is
  // dropped without running.
  if (!pressed) return;
  IsInteractive = *pressed;
  controller->PlayAudio();
  ToyShell::Haptic();
  // Only this path hands callBack on, so the controller hears of a cell only after a press that
  // really changed it.
  _morph.Play(IsInteractive, *this, std::move(callBack));
}

void Poppop::OnReset() {
  IsInteractive = false;
  _morph.ShowOriginal();
}

void Poppop::OnChange(const Color& color) {
  if (_meshRenderer) _meshRenderer->GetMaterial().color = color;
}

void Poppop::OnSetupMa(std::shared_ptr<Material> ma) {
  // Looks the renderer up itself, so a material can be set before Start has run.
  if (!_meshRenderer) _meshRenderer = GetComponent<MeshRenderer>();
  if (_meshRenderer) _meshRenderer->SetSharedMaterial(std::move(ma));
}

void Poppop::DescribeFields(FieldWriter& w) const {
  w.State("meshFilter", meshFilter);
  w.State("_meshRenderer", _meshRenderer);
  w("IsInteractive", IsInteractive);
  w("numberCheck", numberCheck);
  w("numberMin", numberMin);
  _morph.DescribeFields(w);
}

}  // namespace vindra
