// Grid placement.
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>

namespace vindra {

// Fits the rectangle's height to the rows its children need, then places the children row by row
// from the top left of an aligned block of columns.
void GridLayoutGroup::ApplyLayout() {
  RectTransform& rect = OwnRect();
  const std::vector<RectTransform*> children = LayoutChildren();
  const int count = static_cast<int>(children.size());
  const int columns = std::max(1, constraintCount);
  // Rounds up: 5 children in 2 columns make 3 rows, and no children make 0.
  const int rows = (count + columns - 1) / columns;
  rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical,
                                 padding.top + padding.bottom + rows * cellSize.y + std::max(rows - 1, 0) * spacing.y);
  // A single short row is aligned by the columns it fills, so 1 child in 3 columns is centred as
  // one cell.
  const int usedColumns = std::min(count, columns);
  const float blockWidth = usedColumns * cellSize.x + std::max(usedColumns - 1, 0) * spacing.x;
  const float room = rect.Size().x - padding.left - padding.right;
  const float left = padding.left + (room - blockWidth) * HorizontalFraction(childAlignment);
  for (int i = 0; i < count; ++i) {
    const vec2 cell(i % columns, i / columns);
    Place(*children[i], vec2(left, padding.top) + cell * (cellSize + spacing), cellSize);
  }
}

void GridLayoutGroup::DescribeFields(FieldWriter& w) const {
  w("cellSize", cellSize);
  w("spacing", spacing);
  w("constraintCount", constraintCount);
}

}  // namespace vindra
