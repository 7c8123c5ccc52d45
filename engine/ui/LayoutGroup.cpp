// Shared layout group helpers.
#include "engine/ui/LayoutGroup.h"

#include <cassert>

#include "engine/core/GameObject.h"

namespace vindra {

// Gives layout groups a rectangle to work on, the list of children to arrange and a way to
// position each from the top left.
void LayoutGroup::Awake() {
  if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

RectTransform& LayoutGroup::OwnRect() const {
  auto* rect = GetComponent<RectTransform>();
  assert(rect && "a layout group lays out a RectTransform; create it with CreateWidget");
  return *rect;
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> children;
  for (const Transform* child : transform().Children()) {
    const GameObject& object = child->gameObject();
    // Inactive children and those about to be destroyed take up no place in the layout.
    if (!object.ActiveSelf() || object.IsDestroyRequested()) continue;
    if (auto* rect = object.GetComponent<RectTransform>()) children.push_back(rect);
  }
  return children;
}

void LayoutGroup::Place(RectTransform& child, vec2 fromTopLeft, vec2 size) {
  // With both anchors on one point, sizeDelta is the child's full size.
  child.anchorMin = child.anchorMax = vec2(0, 1);
  child.sizeDelta = size;
  // Offsets count downwards but y points up, hence the minus: a 100 by 50 child with a centred
  // pivot at (10, 20) gets (60, -45).
  child.anchoredPosition = {fromTopLeft.x + size.x * child.pivot.x, -(fromTopLeft.y + size.y * (1 - child.pivot.y))};
}

}  // namespace vindra
