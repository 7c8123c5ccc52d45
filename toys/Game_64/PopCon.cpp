// The pop shape's cell: side test, feedback and morph.
#include "toys/Game_64/PopCon.h"

#include <limits>

#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "toys/Game_64/FidgetPopController.h"
#include "toys/Kit/ToyShell.h"

namespace vindra {

void PopCon::Start() {
  meshFilter = GetComponent<MeshFilter>();
  _meshRenderer = GetComponent<MeshRenderer>();
  // The minus infinity lies below every vertex, so no part of the dome is left out when it mirrors
  // about numberMin.
  if (meshFilter) _morph.Setup(*meshFilter->GetMesh(), -std::numeric_limits<float>::infinity(), numberMin);
}

void PopCon::Update() { _morph.WriteWhileChanging(); }

void PopCon::OnEnter(std::function<void()> callBack) {
  // Each shape has its own controller, the cells' parent.
  FidgetPopController* controller = gameObject().GetComponentInParent<FidgetPopController>();
  // CamPos() is null until the controller's Start has run with a camera configured; a press before
  // that is dropped, with no click and no callback.
  if (!controller || !controller->CamPos()) return;
  const auto feedback = [controller] {
    controller->PlayAudio();
    ToyShell::Haptic();
  };
  _morph.Press(transform(), controller->CamPos()->Position(), IsInteractive, *this, feedback,
               [this, callBack = std::move(callBack)] {
                 // Set before the callback, because Func_AutoRotate turns the shape only if every
                 // cell is done, and then clears the flags. In the other order the last cell
                 // pressed would hold up the turn.
                 isDone = true;
                 if (callBack) callBack();
               });
}

void PopCon::OnChange(const Color& color) {
  if (_meshRenderer) _meshRenderer->GetMaterial().color = color;
}

void PopCon::DescribeFields(FieldWriter& w) const {
  w("meshFilter", meshFilter);
  w("_meshRenderer", _meshRenderer);
  w("IsInteractive", IsInteractive);
  w("numberMin", numberMin);
  w("isDone", isDone);
  _morph.DescribeFields(w);
}

}  // namespace vindra
