// A tile of the number puzzle: it tells the puzzle of every hard knock.
#pragma once

#include "engine/core/Component.h"

namespace vindra {

class NumberPuzzle;

class BlockPuzzle : public Component {
 public:
  // A knock faster than this, relative to what the tile hits, clicks.
  static constexpr float kKnockSpeed = 5;

  NumberPuzzle* numberPuzzle = nullptr;  // found on the root of the tile's hierarchy when empty

  void OnCollisionEnter(const Collision& collision) override;
  void DescribeFields(FieldWriter& w) const override;
};

}  // namespace vindra
