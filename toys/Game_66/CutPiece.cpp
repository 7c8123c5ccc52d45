// The cut and the cut-off piece's state.
#include "toys/Game_66/CutPiece.h"

#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Rigidbody.h"

namespace vindra {

// Hands the cut to the target's Sliceable and, once that succeeds, turns the positive part into
// the piece whose materials SetOnMaterials drives. Take calls LetGo before it overwrites anything,
// so an earlier piece still following the blade falls first. From then on _inProgress marks a
// piece being followed, until LetGo clears it.
void CutPiece::Cut(Component& owner, GameObject& target, int id, int pointXAxis) {
  Sliceable* sliceable = target.GetComponent<Sliceable>();
  if (!sliceable) return;
  // The piece is a member of its owner, so it lives exactly as long as the owner does.
  sliceable->SliceAsync({{1, 0, 0}, 0}, id, [owner = Ref<Component>(&owner), this, pointXAxis](const SliceOutcome& outcome) {
    if (!owner || !outcome.success) return;
    SetOnMaterials("_PointX", Take(outcome).center[pointXAxis]);
  });
}

Bounds CutPiece::Take(const SliceOutcome& outcome) {
  LetGo();
  // The largest float makes the first height compared through std::min win, whatever it is.
  _pointY = FLT_MAX;
  _inProgress = true;
  _slice = outcome.positive;
  _materials.clear();
  const MeshFilter* filter = outcome.positive->GetComponent<MeshFilter>();
  if (MeshRenderer* renderer = outcome.positive->GetComponent<MeshRenderer>()) {
    // Called for its effect: each slot gets the piece's own material instance, so the list copied
    // next leaves materials shared with other objects alone.
    for (size_t i = 0; i < renderer->SharedMaterials().size(); ++i) renderer->GetMaterial(i);
    _materials = renderer->SharedMaterials();
  }
  return filter && filter->sharedMesh ? filter->sharedMesh->LocalBounds() : Bounds{};
}

void CutPiece::SetOnMaterials(std::string_view parameter, float value) const {
  for (const auto& material : _materials) material->SetFloat(parameter, value);
}

void CutPiece::LetGo() {
  if (!_inProgress) return;
  Drop();
  _inProgress = false;
}

void CutPiece::Drop() {
  if (_slice)
    if (Rigidbody* body = _slice->GetComponent<Rigidbody>()) body->SetKinematic(false);
}

void CutPiece::Describe(FieldWriter& w) const {
  w.State("_inProgress", _inProgress);
  w.State("_slice", _slice);
  w.State("_materials", _materials);
  w.State("_pointY", _pointY);
}

}  // namespace vindra
