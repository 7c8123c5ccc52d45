// The cut and the cut-off piece's state.
#include "toys/Game_66/CutPiece.h"

#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Rigidbody.h"

namespace vindra {

void CutPiece::Cut(GameObject& target, int id, SliceCallback callback) {
  Sliceable* sliceable = target.GetComponent<Sliceable>();
  if (!sliceable) return;
  sliceable->SliceAsync({{1, 0, 0}, 0}, id, std::move(callback));
}

Bounds CutPiece::Take(const SliceOutcome& outcome) {
  _pointY = FLT_MAX;
  _inProgress = true;
  _slice = outcome.positive;
  _materials.clear();
  const MeshFilter* filter = outcome.positive->GetComponent<MeshFilter>();
  if (MeshRenderer* renderer = outcome.positive->GetComponent<MeshRenderer>()) {
    for (size_t i = 0; i < renderer->SharedMaterials().size(); ++i) renderer->GetMaterial(i);
    _materials = renderer->SharedMaterials();
  }
  return filter && filter->sharedMesh ? filter->sharedMesh->LocalBounds() : Bounds{};
}

void CutPiece::SetOnMaterials(std::string_view parameter, float value) const {
  for (const auto& material : _materials) material->SetFloat(parameter, value);
}

void CutPiece::Drop() {
  if (_slice)
    if (Rigidbody* body = _slice->GetComponent<Rigidbody>()) body->SetKinematic(false);
}

void CutPiece::Describe(FieldWriter& w) const {
  w("_inProgress", _inProgress);
  w("_slice", _slice);
  std::vector<std::string> names;
  for (const auto& material : _materials) names.push_back(material->name);
  w("_materials", names);
  w("_pointY", _pointY);
}

}  // namespace vindra
