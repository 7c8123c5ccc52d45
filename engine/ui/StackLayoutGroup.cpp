// Stack placement; axis 0 runs left to right, axis 1 top to bottom.
#include "engine/ui/StackLayoutGroup.h"

namespace vindra {

// Places the children one after another along the stack's axis and aligns each across it, then
// sizes its own rectangle along that axis to hold them and the padding. Children keep their sizes,
// and the group's anchors and size across the stack are not changed.
void HorizontalOrVerticalLayoutGroup::ApplyLayout() {
  RectTransform& rect = OwnRect();
  const std::vector<RectTransform*> children = LayoutChildren();
  const int along = _vertical ? 1 : 0, across = 1 - along;
  const vec2 start(padding.left, padding.top);
  const vec2 room = rect.Size() - vec2(padding.left + padding.right, padding.top + padding.bottom);
  // Fractions from the left and from the top.
  const vec2 alignment(HorizontalFraction(childAlignment), 1 - VerticalFraction(childAlignment));
  float cursor = start[along];
  for (RectTransform* child : children) {
    const vec2 size = child->Size();
    vec2 at;
    at[along] = cursor;
    // With 100 units of room, a child of 40 and alignment 0.5, 30 units are left before the child.
    at[across] = start[across] + (room[across] - size[across]) * alignment[across];
    Place(*child, at, size);
    cursor += size[along] + spacing;
  }
  // The cursor ends one spacing too far: three children of 50, spacing 10 and padding 5 leave it
  // at 185, so the content is 170. With no children there is no spacing to take back.
  const float content = children.empty() ? 0.0f : cursor - spacing - start[along];
  const float length = content + (_vertical ? padding.top + padding.bottom : padding.left + padding.right);
  rect.SetSizeWithCurrentAnchors(_vertical ? RectTransform::Axis::Vertical : RectTransform::Axis::Horizontal, length);
}

void HorizontalOrVerticalLayoutGroup::DescribeFields(FieldWriter& w) const { w("spacing", spacing); }

}  // namespace vindra
