// The slicing toy's second controller, driven by two operations that the scene binds to controls:
// MoveBox places the box, MoveKatana lowers the katana, whose trigger cuts by the plane x = 0; the
// cut-off piece follows the katana through its materials' "_PointY" and drops at height 0.
#pragma once

#include "core/SceneSingleton.h"
#include "toys/Game_66/CutPiece.h"

namespace vindra {

class GameManager : public SceneSingleton<GameManager> {
 public:
  Ref<GameObject> _box;
  Ref<GameObject> _katana;

  // The one constructed last is the instance, which Katana reaches.
  GameManager() { ClaimInstance(); }

  void Cut(GameObject& target, int id);
  // Sets the box's world x, keeping its height and depth.
  void MoveBox(float x);
  // Sets the katana's world height, keeping x and depth, and moves the cut-off piece with it.
  void MoveKatana(float y);

  void DescribeFields(FieldWriter& w) const override;

 private:
  CutPiece _cut;
};

}  // namespace vindra
