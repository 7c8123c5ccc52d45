// Places children in rows of a fixed column count, all one cell size, and makes its own height
// fit the rows (so a scroll view's content grows with its buttons).
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace vindra {

class GridLayoutGroup : public LayoutGroup {
 public:
  vec2 cellSize{100};
  vec2 spacing{0};
  int constraintCount = 2;  // columns; the rows follow from the child count

  // The horizontal part of childAlignment places the block of columns; rows start at the top.
  void ApplyLayout() override;
  void DescribeFields(FieldWriter& w) const override;
};

}  // namespace vindra
