// The bubble: side test, feedback and morph.
#include "toys/Game_57/Bubble.h"

#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "toys/Game_57/BubbleController.h"
#include "toys/Kit/ToyShell.h"

namespace vindra::game57 {

void Bubble::Start() {
  meshFilter = GetComponent<MeshFilter>();
  if (!_meshRenderer) _meshRenderer = GetComponent<MeshRenderer>();
  if (meshFilter) _morph.Setup(*meshFilter->GetMesh(), kFloor, kFloor);
}

void Bubble::Update() { _morph.WriteWhileChanging(); }

// Without a controller or its camera the press is dropped: callBack is never called and IsDone
// keeps its value. Otherwise the morph gets two callbacks, one for sound and haptics, one for
// completion.
void Bubble::OnEnter(std::function<void()> callBack) {
  BubbleController* controller = BubbleController::Instance();
  if (!controller || !controller->TranCamera()) return;
  const auto feedback = [controller] {
    controller->PlayAudio();
    ToyShell::Haptic();
  };
  _morph.Press(transform(), controller->TranCamera()->Position(), IsInteractive, *this, feedback,
               [this, callBack = std::move(callBack)] {
                 // Set before callBack runs, so that callBack already sees this bubble as done. An
                 // empty callBack is allowed, and calling one would throw.
                 IsDone = true;
                 if (callBack) callBack();
               });
}

void Bubble::OnSetupMa(std::shared_ptr<Material> ma) {
  // Looks the renderer up itself, so a material can be set before Start has run.
  if (!_meshRenderer) _meshRenderer = GetComponent<MeshRenderer>();
  if (_meshRenderer) _meshRenderer->SetSharedMaterial(std::move(ma));
}

// The pointer does not own the material, and is null while no renderer is known: unlike OnSetupMa,
// this does not look for one.
const Material* Bubble::SharedMaterial() const { return _meshRenderer ? _meshRenderer->SharedMaterial().get() : nullptr; }

void Bubble::DescribeFields(FieldWriter& w) const {
  w("meshFilter", meshFilter);
  w("_meshRenderer", _meshRenderer);
  w("IsInteractive", IsInteractive);
  w("IsDone", IsDone);
  _morph.DescribeFields(w);
}

}  // namespace vindra::game57
