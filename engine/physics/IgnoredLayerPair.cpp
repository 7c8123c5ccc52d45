// The layer rule switched for the component's enabled life.
#include "engine/physics/IgnoredLayerPair.h"

#include <utility>

#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"

namespace vindra {

// Sets two layers to ignore each other while the component is enabled, with _applied pairing each
// Apply with one Restore.
void IgnoredLayerPair::Configure(int layerA, int layerB) {
  // Runs before the fields change, since it needs the old layer numbers.
  Restore();
  _layerA = layerA;
  _layerB = layerB;
  if (IsActiveAndEnabled()) Apply();
}

void IgnoredLayerPair::Apply() {
  const auto valid = [](int layer) { return layer >= 0 && layer < LayerMask::kLayerCount; };
  if (_applied || !valid(_layerA) || !valid(_layerB)) return;
  // Read before the rule is overwritten, so a pair that was already ignored stays so after
  // Restore.
  _wasIgnored = Physics::GetIgnoreLayerCollision(_layerA, _layerB);
  Physics::IgnoreLayerCollision(_layerA, _layerB, true);
  _applied = true;
}

void IgnoredLayerPair::Restore() {
  if (!std::exchange(_applied, false)) return;
  Physics::IgnoreLayerCollision(_layerA, _layerB, _wasIgnored);
}

void IgnoredLayerPair::DescribeFields(FieldWriter& w) const {
  w("layerA", _layerA);
  w("layerB", _layerB);
  w.State("applied", _applied);
}

}  // namespace vindra
