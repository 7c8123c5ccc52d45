// Knocks of one tile.
#include "toys/Game_27/BlockPuzzle.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "toys/Game_27/NumberPuzzle.h"

namespace vindra {

// Filters a tile's collisions by impact speed and passes the hard ones to the puzzle on the root
// of its hierarchy, which is looked up at the first such knock and then kept.
void BlockPuzzle::OnCollisionEnter(const Collision& collision) {
  if (glm::length(collision.relativeVelocity) <= kKnockSpeed) return;
  if (!numberPuzzle) numberPuzzle = transform().Root()->gameObject().GetComponent<NumberPuzzle>();
  if (numberPuzzle) numberPuzzle->PlaySound();
}

void BlockPuzzle::DescribeFields(FieldWriter& w) const { w("numberPuzzle", numberPuzzle); }

}  // namespace vindra
