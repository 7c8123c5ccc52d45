// The piece a slicing controller animates after a cut: the positive-side part of the last
// successful slice, its own material instances, and the lowest blade height seen since.
#pragma once

#include <cfloat>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/FieldWriter.h"
#include "engine/graphics/Material.h"
#include "toys/Kit/Sliceable.h"

namespace vindra {

// "_PointY" with the knife at rest; its negation with the knife at its lowest point.
inline constexpr float kPointYAtRest = 0.1f;

struct CutPiece {
  bool _inProgress = false;
  Ref<GameObject> _slice;
  std::vector<std::shared_ptr<Material>> _materials;
  float _pointY = 0;

  // Asks `target`'s sliceable for a cut by the world plane x = 0; nothing without one. A successful
  // slice, answered while `owner` (the controller holding this piece) lives, makes its positive
  // part the piece and sets "_PointX" on its materials to the centre of its mesh's bounds along
  // `pointXAxis` (0 = x, 1 = y), local to the mesh.
  void Cut(Component& owner, GameObject& target, int id, int pointXAxis);
  void SetOnMaterials(std::string_view parameter, float value) const;
  // Lets a piece still following the blade fall (its body stops being kinematic) and stops
  // following it; a new object or a new cut must not leave the last piece hanging in the air.
  void LetGo();
  void Describe(FieldWriter& w) const;

 private:
  void Drop();
  // Takes the positive part of a successful slice; the bounds of its mesh, in its local space.
  Bounds Take(const SliceOutcome& outcome);
};

}  // namespace vindra
