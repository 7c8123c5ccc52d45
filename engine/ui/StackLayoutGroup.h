// Simple stacks: children keep their own sizes and follow one another down (vertical) or across
// (horizontal) with spacing; the group's length along the stack fits them.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace vindra {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;

  // The other axis of childAlignment places each child across the stack.
  void ApplyLayout() override;
  void DescribeFields(FieldWriter& w) const override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}

 private:
  bool _vertical;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

}  // namespace vindra
