// Fades and gates a whole subtree of widgets: alpha multiplies down the tree, and the group can
// make its widgets non-interactable or let the pointer pass through them.
#pragma once

#include "engine/core/Component.h"

namespace vindra {

class GameObject;

class CanvasGroup : public Component {
 public:
  float alpha = 1;            // 0..1, multiplied with every group above
  bool interactable = true;   // false: selectables below look and act disabled
  bool blocksRaycasts = true; // false: graphics below never catch the pointer

  void DescribeFields(FieldWriter& w) const override;
};

// Whether every enabled group from `object` up allows interaction.
bool GroupsAllowInteraction(const GameObject& object);

}  // namespace vindra
