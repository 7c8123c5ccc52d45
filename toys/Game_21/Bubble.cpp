// The bubble's pop and its restore.
#include "toys/Game_21/Bubble.h"

#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/physics/Collider.h"
#include "toys/Game_21/BubbleController.h"
#include "toys/Kit/ToyShell.h"

namespace vindra::game21 {

void Bubble::Start() {
  meshFilter = GetComponent<MeshFilter>();
  if (!meshFilter) return;
  // Without a popped shape the mesh's own vertices serve as the target, so a press still counts
  // and sounds but the dome keeps its form.
  if (_targetMesh_1)
    _morph.Setup(*meshFilter->GetMesh(), *_targetMesh_1);
  else
    _morph.Setup(*meshFilter->GetMesh(), meshFilter->GetMesh()->Vertices());
}

void Bubble::Update() { _morph.WriteWhileChanging(); }

// The controller calls this on every frame the finger stays on the bubble, so isDone is what makes
// a pop count once. With no controller the bubble still pops, uncounted and silent.
void Bubble::OnEnter() {
  if (isDone) return;
  if (BubbleController* controller = BubbleController::Instance()) {
    controller->SetNumberAll(controller->NumberAll() + 1);
    controller->SetNumber_Total(controller->Number_Total() - 1);
    controller->PlayAudio();
  }
  if (boxCollider) boxCollider->SetEnabled(false);
  isDone = true;
  ToyShell::Haptic();
  _morph.Play(true, *this, {}, kPopDuration);
}

// Undoes OnEnter: both the flag and the collider must come back, or the bubble could not be
// pressed again.
void Bubble::OnReset() {
  _morph.ShowOriginal();
  isDone = false;
  if (boxCollider) boxCollider->SetEnabled(true);
}

void Bubble::DescribeFields(FieldWriter& w) const {
  w("_targetMesh_1", _targetMesh_1);
  w("boxCollider", boxCollider);
  w("meshFilter", meshFilter);
  w("isDone", isDone);
  _morph.DescribeFields(w);
}

}  // namespace vindra::game21
