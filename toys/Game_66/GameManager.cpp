// The second slicing controller.
#include "toys/Game_66/GameManager.h"

namespace vindra {

// The cut-off piece's "_PointX" is its centre's x.
void GameManager::Cut(GameObject& target, int id) { _cut.Cut(*this, target, id, 0); }

void GameManager::MoveBox(float x) {
  if (!_box) return;
  const vec3 at = _box->transform().Position();
  _box->transform().SetPosition({x, at.y, at.z});
}

void GameManager::MoveKatana(float y) {
  if (!_katana) return;
  const vec3 at = _katana->transform().Position();
  _katana->transform().SetPosition({at.x, y, at.z});
  if (!_cut._inProgress) return;
  // The blade's height is taken in the piece's local space, and the minimum keeps a raised katana
  // from unrolling the curl: after 0.8, 0.5 and 0.9, _pointY stays 0.5.
  if (_cut._slice)
    _cut._pointY = std::min(_cut._pointY, _cut._slice->transform().InverseTransformPoint({at.x, y, at.z}).y);
  _cut.SetOnMaterials("_PointY", _cut._pointY);
  // Comes last so that the materials hold the final height before the piece falls.
  if (y <= 0) _cut.LetGo();
}

void GameManager::DescribeFields(FieldWriter& w) const {
  w("_box", _box);
  w("_katana", _katana);
  _cut.Describe(w);
}

}  // namespace vindra
